#ifndef KOREdgeCurveOffset_h
#define KOREdgeCurveOffset_h

#include <memory>
#include <utility>
#include <vector>

class KORCrvParam;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathFunctionX;
class KOROffsetSurface;
class KORPCurve;
class KORSurface;

// The edge curve between the offset surfaces of the supports of an edge
// curve: its p-curves on the bases are carried over unchanged in their
// parameter planes. The inputs are borrowed; the offset edge curve belongs to
// the factory. The images of the p-curves that the offset edge curve is not
// made of are removed with the operator.
class KOREdgeCurveOffset
{
public:
  // The bases are the offset surfaces' references.
  KOREdgeCurveOffset(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve, const KOROffsetSurface* iOffset1,
                     const KOROffsetSurface* iOffset2);
  // The second pair counts only when both its surfaces are given.
  KOREdgeCurveOffset(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve, const KORSurface* iBase1,
                     const KORSurface* iBase2, const KORSurface* iOffset1, const KORSurface* iOffset2);
  // The operator owns its mapping and the images it removes on destruction.
  KOREdgeCurveOffset(const KOREdgeCurveOffset&) = delete;
  KOREdgeCurveOffset& operator=(const KOREdgeCurveOffset&) = delete;
  ~KOREdgeCurveOffset();

  void Run();
  // Null before Run or when no offset edge curve could be made.
  KOREdgeCurve* GetEdgeCurveOffset() const;
  // Runs first when there is no offset edge curve yet.
  KOREdgeCurve* CreateEdgeCurve();

  // The parameter of the offset edge curve matching iParam on the base edge
  // curve; oParam is unchanged without an offset edge curve.
  void Report(const KORCrvParam& iParam, KORCrvParam& oParam) const;
  // Deprecated: use Report(const KORCrvParam&, KORCrvParam&).
  KORCrvParam Report(const KORCrvParam iParam);
  // The image of a p-curve of the base edge curve on a base surface, else
  // null.
  void ReportPCurve(KORPCurve* iBase, KORPCurve*& oImage) const;
  // 1 when the offset edge curve runs like the base, -1 reversed, 0 when
  // undecided or without a result.
  short GetRelativeOrientation() const;

private:
  // Aligns the limits of the mappings of an intersection or simulated curve
  // on its reference curve.
  void AlignMappingLimits() const;

  KORGeoFactory* _factory;
  const KOREdgeCurve* _edgeCurve;
  KOREdgeCurve* _offsetEdgeCurve = nullptr;
  KORSurface* _offsets[2] = {nullptr, nullptr};
  KORSurface* _bases[2] = {nullptr, nullptr};
  std::unique_ptr<KORMathFunctionX> _mapping;
  // Each p-curve of the base edge curve on a base surface with its image.
  std::vector<std::pair<const KORPCurve*, KORPCurve*>> _images;
};

// Destroys and frees the operator; null does nothing.
void Remove(KOREdgeCurveOffset* iOperator);

#endif
