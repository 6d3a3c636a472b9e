#ifndef KORBreakSurfaceMk2_h
#define KORBreakSurfaceMk2_h

#include "KORBreakSurface.h"

#include <array>
#include <memory>
#include <vector>

class KORMathNurbsBipar;
class KORNurbsSurface;

// The pieces of a break and the iteration over them; the cuts make the pieces.
class KORBreakSurfaceMk2 : public KORBreakSurface
{
public:
  explicit KORBreakSurfaceMk2(KORGeoFactory* iFactory);
  ~KORBreakSurfaceMk2() override;
  KORBreakSurfaceMk2(const KORBreakSurfaceMk2&) = delete;
  KORBreakSurfaceMk2& operator=(const KORBreakSurfaceMk2&) = delete;

  long GetNumberOfBreakSurfaces() const override { return _count; }
  void BeginningBreakSurface() override { _current = 0; }
  unsigned char NextBreakSurface() override;
  KORSurface* GetBreakSurface() const override;
  void SetGlobalBreakSurface(KORSurface* iSurface) const override;

  // The form of the surface within [u0, u1] x [v0, v1].
  static std::unique_ptr<KORMathNurbsBipar> Piece(const KORNurbsSurface& iSurface, double iU0, double iU1,
                                                  double iV0, double iV1);
  // The surface's limits, refused (0x20008) when a value is not finite or a range has no width.
  static void SurfaceRange(const KORNurbsSurface& iSurface, double& oUL, double& oVL, double& oUH, double& oVH);
  // A cut value must leave both sides a width: strictly inside (low, high) with a margin; else 0x20008.
  static void RequireInside(double iValue, double iLow, double iHigh, const char* iWhat);
  // A tolerance that is not a finite number, or is negative, raises 0x20008.
  static void RequireTolerance(double iTolerance);

protected:
  // The pieces held become these (at most four), the earlier ones deleted; the first is current.
  void HoldPieces(std::vector<std::unique_ptr<KORMathNurbsBipar>>&& iPieces);

  KORGeoFactory* _factory;

private:
  const KORMathNurbsBipar& Current(const char* iWhere) const;

  long _count = 0;
  long _current = -1;
  std::array<std::unique_ptr<KORMathNurbsBipar>, 4> _pieces;
};

#endif
