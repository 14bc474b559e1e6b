// The light meshes drawn while a component is dragged. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class JigMeshes {
public:
};
