#ifndef KORSurfaceTessellator_h
#define KORSurfaceTessellator_h

#include "KORSurLimits.h"
#include "KORTessMesh.h"
#include "KORTessPointIter.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"

#include <memory>
#include <vector>

class KORSurface;

// Meshes of surfaces: each surface, between the limits it was added with, gets a grid that starts
// with one cell per patch and is refined until every triangle lies within the sag of the surface
// at its centre's (u, v), the edges of the grid within the sag of their middles' images, and the
// normals turn at most the maximum angle across a cell. Points carry the surface's own normals.
// Surfaces are read through their own evaluators. A sag or angle that is not positive and finite,
// a surface that does not evaluate to finite points and a grid of more than a million points give
// no mesh for that surface.
class KORSurfaceTessellator
{
public:
  KORSurfaceTessellator(double iSag, double iMaxAngle);
  KORSurfaceTessellator(const KORSurfaceTessellator&) = delete;
  KORSurfaceTessellator& operator=(const KORSurfaceTessellator&) = delete;
  ~KORSurfaceTessellator();

  void AddSurface(const KORSurface* iSurface, const KORSurLimits& iLimits);
  // Tessellates every surface added; answers the number of surfaces that got a mesh.
  int Run();

  // The mesh of a surface through iterators the tessellator keeps (null, and planar 0, without a
  // mesh). This tessellator yields triangles only: its strip iterator is empty.
  void GetSurface(const KORSurface* iSurface, int& oPlanar, KORTessPointIter*& oPoints, KORTessStripeIter*& oStrips,
                  KORTessTrianIter*& oTriangles) const;
  // The same with the fan and polygon iterators, always null here.
  void GetSurface(const KORSurface* iSurface, int& oPlanar, KORTessPointIter*& oPoints, KORTessStripeIter*& oStrips,
                  KORTessStripeIter*& oFans, KORTessStripeIter*& oPolygons, KORTessTrianIter*& oTriangles) const
  {
    oFans = oPolygons = nullptr;
    GetSurface(iSurface, oPlanar, oPoints, oStrips, oTriangles);
  }
  // The mesh itself; null without one.
  const KORTessMesh* GetMesh(const KORSurface* iSurface) const;

private:
  struct Entry
  {
    Entry(const KORSurface* iSurface, const KORSurLimits& iLimits)
      : surface(iSurface), limits(iLimits), pointIter(mesh), stripIter(mesh), trianIter(mesh)
    {
    }
    const KORSurface* surface;
    KORSurLimits limits;
    KORTessMesh mesh;
    KORTessPointIter pointIter;
    KORTessStripeIter stripIter;
    KORTessTrianIter trianIter;
  };
  const Entry* Find(const KORSurface* iSurface) const;

  double _sag;
  double _maxAngle;
  std::vector<std::unique_ptr<Entry>> _entries;
};

#endif
