#ifndef KORTessSurfaceGrid_h
#define KORTessSurfaceGrid_h

class KORSurface;
class KORSurLimits;
struct KORTessMesh;

// Meshes a surface between its limits by a refined grid (see KORSurfaceTessellator); answers 0 with
// an empty mesh when the surface cannot be meshed soundly.
int KORTessMeshSurface(const KORSurface& iSurface, const KORSurLimits& iLimits, double iSag, double iMaxAngle,
                       KORTessMesh& oMesh);

#endif
