#pragma once
#include "toolkit/Lines.h"
