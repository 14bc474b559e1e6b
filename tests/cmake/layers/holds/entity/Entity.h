#pragma once
#include "supports/Support.h"
#include "components/pipe/Pipe.h"
