#ifndef KORBreakNurbsSurface2Mk2_h
#define KORBreakNurbsSurface2Mk2_h

#include "KORBreakSurfaceMk2.h"

class KORPLine;

// The exact break of a NURBS surface along an iso line of its parameter plane into two pieces.
class KORBreakNurbsSurface2Mk2 : public KORBreakSurfaceMk2
{
public:
  // The line's support must be a NURBS surface; the line is not owned.
  KORBreakNurbsSurface2Mk2(KORGeoFactory* iFactory, KORPLine* iLine);

  // A cut value not strictly inside the surface's limits raises 0x20008 and keeps the earlier pieces.
  void Run() override;
  void NoKeepSide(const long&) override {}
  void EnableDeltaDegree(const long&) override {}
  // Not used by the cut; a tolerance that no cut could use is still refused.
  void SetTolerance(const double& iTolerance) override { RequireTolerance(iTolerance); }

  // The two pieces of iSurface on either side of the iso line iKind (1 constant u, 2 constant v) at iValue.
  static std::vector<std::unique_ptr<KORMathNurbsBipar>> Halves(const KORNurbsSurface& iSurface, long iKind,
                                                                double iValue);

private:
  KORPLine* _line;
};

#endif
