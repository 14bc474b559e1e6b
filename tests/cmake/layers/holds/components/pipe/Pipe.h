#pragma once
#include "data/Kinds.h"
#include "toolkit/Lines.h"
