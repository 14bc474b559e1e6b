#pragma once
#include "data/Kinds.h"
