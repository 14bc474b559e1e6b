#include "components/pipe/Pipe.h"
