#include "components/pipe/Pipe.h"
// #include "entity/Entity.h" in a comment is no include
