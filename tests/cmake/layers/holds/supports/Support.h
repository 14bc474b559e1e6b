#pragma once
#include "components/pipe/Pipe.h"
