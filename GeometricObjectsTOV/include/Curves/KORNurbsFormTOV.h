#ifndef KORNurbsFormTOV_h
#define KORNurbsFormTOV_h

#include "KORCrvParam.h"
#include "KORKnotCurveTOV.h"
#include "KORNurbsArcBlocks.h"

#include <vector>

class KORMathFunctionX;
class KORTOVStream;

// What the NURBS curves of space (Base KORCurveTOV, N = 3 coordinates) and of a parameter plane
// (KORPCurveTOV, N = 2) do alike with their record Data (a KORNurbsRecord with its Poles): the current
// limits as (local value, arc), the ranks of poles and weights (1-based, wrapped on a periodic
// curve), the original parametrisation, and the arcs:
// - evaluation reads one contiguous block of coefficients per arc (KORNurbsArcBlocks), filled on the
//   first evaluation of the arc, and computes the point and the asked derivatives in one pass;
// - the coordinate functions handed out (polynomials, or fractions sharing one denominator when
//   rational) are built from the same block on their first request, and refilled in the same objects.
// Both are kept until a pole, a weight or the whole curve changes (a change of one pole refreshes the
// arcs it acts on). The equation cache of the base only borrows the functions.
// The member definitions are in Curves/KORNurbsFormTOVMembers.h, instantiated by each curve.
template <class Base, class Data, int N>
class KORNurbsFormTOV : public KORKnotCurveTOV<Base, Data>
{
  using Knotted = KORKnotCurveTOV<Base, Data>;

public:
  // 1.0 on a curve that is not rational.
  double GetOneWeight(long iRank) const;
  unsigned char IsRational() const { return _data.isRational ? 1 : 0; }
  // A stored knot t is the caller's knot (t - shift) / scale.
  void GetOriginalParametrisationDATA(double& oScale, double& oShift) const;

  using Knotted::GetEndLimit;
  using Knotted::GetLimits;
  using Knotted::GetStartLimit;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;

protected:
  KORNurbsFormTOV();
  ~KORNurbsFormTOV() override;

  // The functions of one arc slot.
  struct ArcFunctions;

  // A parameter on the curve's reference.
  KORCrvParam MakeParam(double iLocal, long iArc) const
  {
    return KORCrvParam(KORParamData{iLocal, iArc}, &this->_reference);
  }
  // A rank checked against the poles (input error 0x20006 "iRank" outside a curve that is not
  // periodic), as a 0-based real index.
  long PoleIndexOfRank(long iRank) const;
  // Flags stale the arcs on which the pole of 0-based index iIndex acts; every arc.
  void InvalidateArcsOfPole(long iIndex) const;
  void InvalidateArcs() const;
  // One empty slot per arc of the current knot vector (made on the first evaluation).
  void ResetArcs();
  // The slots of an extrapolation to iArcCount arcs, iBefore of them added before the first: the old
  // slots keep their functions.
  void ExtendArcs(long iArcCount, long iBefore);
  // The N functions of an arc, up to date, in its slot (given by the curve's SlotOf, which checks it).
  void ArcEquations(long iSlot, long iArc, const KORMathFunctionX* oFunctions[N]) const;
  // The values and derivatives that iMask orders (bits 1, 2, 4, 8) of the N coordinates at iT on an arc,
  // in oValues[order][coordinate] (rows not ordered left as they are).
  void ArcValues(long iSlot, long iArc, long iMask, double iT, double oValues[4][N + 1]) const
  {
    if (_arcs.empty())
      BuildArcs();
    if (!_blocks.IsComputed(iSlot))
      FillBlock(iSlot, iArc);
    _blocks.Eval(iSlot, _data.isRational != 0, iMask, iT, oValues);
  }
  // The point alone: its N coordinates and the weight (ArcValues for the mask of the point).
  void ArcPoint(long iSlot, long iArc, double iT, double oPoint[N + 1]) const
  {
    if (_arcs.empty())
      BuildArcs();
    if (!_blocks.IsComputed(iSlot))
      FillBlock(iSlot, iArc);
    _blocks.EvalPoint(iSlot, _data.isRational != 0, iT, oPoint);
  }
  // The slot of an arc within the real arcs; -1 outside them.
  long SlotInRange(long iArc) const
  {
    const long slot = iArc + _data.knots.GetIndexOffset() - 1;
    return slot >= 0 && slot < _data.knots.GetNumberOfArcs() ? slot : -1;
  }
  // Memory of the arc slots.
  long ArcsSize() const;

  // The rational flag (a short) is the curve's to write; the poles, then the weights when rational.
  void StreamPoles(KORTOVStream& ioStream) const;
  // Read back for the knot vector and the rational flag of ioData; internal error
  // "GeoObIntInvalidParameterValue" when they do not fit in the record with the record's ends, or a
  // value is not finite.
  static void UnStreamPoles(KORTOVStream& ioStream, Data& ioData);
  // The record's ends and knot map, written and read back (checked as KORNurbsArcs says).
  void StreamEnds(KORTOVStream& ioStream) const;
  static void UnStreamEnds(KORTOVStream& ioStream, Data& ioData, double& oScale, double& oShift);

  using Knotted::_data;

private:
  void FillBlock(long iSlot, long iArc) const;
  // The slots of the arcs, made when first needed.
  void BuildArcs() const;

  mutable KORNurbsArcBlocks<N> _blocks;
  mutable std::vector<ArcFunctions> _arcs;
  // The slots the knot vector calls for; _arcs stays empty until they are built.
  long _arcCount = 0;
};

#endif
