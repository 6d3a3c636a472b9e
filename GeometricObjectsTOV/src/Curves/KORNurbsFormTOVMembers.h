#ifndef KORNurbsFormTOVMembers_h
#define KORNurbsFormTOVMembers_h

// The members of KORNurbsFormTOV, for the curves that instantiate it.

#include "Curves/KORNurbsArcs.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORNurbsFormTOV.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <utility>

namespace KORNurbsFormReading
{
// Room for iCount values that the reader writes at once: an inline array is not filled first.
template <class Values>
void SizeForReading(Values& ioValues, std::size_t iCount)
{
  if constexpr (requires { ioValues.resize_for_overwrite(iCount); })
    ioValues.resize_for_overwrite(iCount);
  else
    ioValues.resize(iCount);
}
} // namespace KORNurbsFormReading

template <class Base, class Data, int N>
struct KORNurbsFormTOV<Base, Data, N>::ArcFunctions : KORNurbsArcFunctions<N>
{
};

template <class Base, class Data, int N>
KORNurbsFormTOV<Base, Data, N>::KORNurbsFormTOV() = default;

template <class Base, class Data, int N>
KORNurbsFormTOV<Base, Data, N>::~KORNurbsFormTOV() = default;

// --- Weights, ranks and limits -------------------------------------------------------------------

template <class Base, class Data, int N>
double KORNurbsFormTOV<Base, Data, N>::GetOneWeight(long iRank) const
{
  if (!_data.isRational)
    return 1.0;
  return _data.weights[static_cast<std::size_t>(PoleIndexOfRank(iRank))];
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::GetOriginalParametrisationDATA(double& oScale, double& oShift) const
{
  oScale = _data.KnotScale();
  oShift = _data.KnotShift();
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::GetLimits(KORCrvLimits& oLimits) const
{
  oLimits = KORCrvLimits(KORParamData{_data.startLocal, _data.startArc}, KORParamData{_data.endLocal, _data.endArc},
                         &this->_reference, KORNoVerification);
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::GetStartLimit(KORCrvParam& oParam) const
{
  oParam = MakeParam(_data.startLocal, _data.startArc);
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::GetEndLimit(KORCrvParam& oParam) const
{
  oParam = MakeParam(_data.endLocal, _data.endArc);
}

template <class Base, class Data, int N>
long KORNurbsFormTOV<Base, Data, N>::PoleIndexOfRank(long iRank) const
{
  const long poles = static_cast<long>(_data.Poles().size() / N);
  if ((!_data.knots.IsPeriodic() || poles == 0) && (iRank < 1 || iRank > poles))
    KORGeoThrowInputError(0x20006, "iRank", 1, poles);
  return _data.knots.VirtualToRealVertex(iRank - 1);
}

// --- Arc functions -------------------------------------------------------------------------------

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::InvalidateArcsOfPole(long iIndex) const
{
  if (_arcs.empty())
    return;
  long firstArc = 0;
  long lastArc = 0;
  _data.knots.ArcsDependingOnOneVertex(iIndex + 1, firstArc, lastArc);
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    const long slot = _data.knots.VirtualToReal(arc + _data.knots.GetIndexOffset() - 1);
    _arcs[static_cast<std::size_t>(slot)].computed = 0;
    _blocks.Invalidate(slot);
  }
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::InvalidateArcs() const
{
  for (ArcFunctions& arc : _arcs)
    arc.computed = 0;
  _blocks.InvalidateAll();
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::ResetArcs()
{
  // Built on the first evaluation: a curve read or copied is often stored again without one.
  _arcs.clear();
  _blocks.Reset(0, _data.knots.GetDegree());
  _arcCount = _data.knots.GetNumberOfArcs();
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::BuildArcs() const
{
  _arcs.resize(static_cast<std::size_t>(_arcCount));
  _blocks.Reset(_arcCount, _data.knots.GetDegree());
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::ExtendArcs(long iArcCount, long iBefore)
{
  _arcCount = iArcCount;
  if (_arcs.empty())
    return;
  std::vector<ArcFunctions> arcs(static_cast<std::size_t>(iArcCount));
  for (std::size_t slot = 0; slot < _arcs.size(); ++slot)
    arcs[slot + static_cast<std::size_t>(iBefore)] = std::move(_arcs[slot]);
  _arcs = std::move(arcs);
  _blocks.Extend(iArcCount, iBefore);
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::FillBlock(long iSlot, long iArc) const
{
  _blocks.Fill(iSlot, _data.knots, iArc, _data.Poles().data(), _data.Weights());
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::ArcEquations(long iSlot, long iArc, const KORMathFunctionX* oFunctions[N]) const
{
  if (_arcs.empty())
    BuildArcs();
  if (!_blocks.IsComputed(iSlot))
    FillBlock(iSlot, iArc);
  ArcFunctions& arc = _arcs[static_cast<std::size_t>(iSlot)];
  arc.Update(_data.knots, iArc, iSlot, _data.Weights(), _blocks);
  for (int c = 0; c < N; ++c)
    oFunctions[c] = arc.coordinates[c].get();
}

template <class Base, class Data, int N>
long KORNurbsFormTOV<Base, Data, N>::ArcsSize() const
{
  return static_cast<long>(static_cast<std::size_t>(_arcCount) * sizeof(ArcFunctions));
}

// --- Records -------------------------------------------------------------------------------------

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::StreamPoles(KORTOVStream& ioStream) const
{
  ioStream.WriteDoubles(_data.Poles().data(), static_cast<long>(_data.Poles().size()));
  if (_data.isRational)
    ioStream.WriteDoubles(_data.weights.data(), static_cast<long>(_data.weights.size()));
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::UnStreamPoles(KORTOVStream& ioStream, Data& ioData)
{
  const long poles = ioData.knots.GetNumberOfControlPoints();
  // The arrays, the two arcs and the four doubles that follow.
  KORTOVRecordValues::RequireRoom(ioStream, 8LL * poles * (ioData.isRational ? N + 1 : N) + 2 * 2 + 4 * 8);
  // Read into the record's own arrays (a refused record is dropped by its reader), which the room
  // checked above holds.
  KORNurbsFormReading::SizeForReading(ioData.Poles(), static_cast<std::size_t>(N * poles));
  ioStream.ReadDoubles(ioData.Poles().data(), N * poles);
  // NaN and infinities are beyond the model too: one pass refuses them with the same error.
  KORTOVRecordValues::RequireWithinModel(ioData.Poles().data(), ioData.Poles().size());
  if (ioData.isRational)
  {
    // The room is checked above, and a weight must be a positive scale: NaN and infinities fail that
    // check with the same error, so the weights are read without a finite-value pass of their own.
    KORNurbsFormReading::SizeForReading(ioData.weights, static_cast<std::size_t>(poles));
    ioStream.ReadDoubles(ioData.weights.data(), poles);
    KORTOVRecordValues::RequireWeights(ioData.weights.data(), ioData.weights.size());
  }
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::StreamEnds(KORTOVStream& ioStream) const
{
  KORNurbsArcs::WriteEnds(ioStream, _data.startArc, _data.endArc, _data.startLocal, _data.endLocal,
                          _data.KnotScale(), _data.KnotShift());
}

template <class Base, class Data, int N>
void KORNurbsFormTOV<Base, Data, N>::UnStreamEnds(KORTOVStream& ioStream, Data& ioData, double& oScale,
                                                  double& oShift)
{
  KORNurbsArcs::ReadEnds(ioStream, ioData.knots, ioData.startArc, ioData.endArc, ioData.startLocal, ioData.endLocal,
                         oScale, oShift);
}

#endif
