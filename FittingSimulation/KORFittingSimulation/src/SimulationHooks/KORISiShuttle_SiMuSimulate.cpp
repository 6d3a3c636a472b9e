#include "KORISiShuttle_SiMuSimulate.h"

#include "KOR3DBagRep.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DLineGP.h"
#include "KOR3DPointRep.h"
#include "KORDictionary.h"
#include "KORGraphicAttributeSet.h"
#include "KORIASiSiDrivableObject.h"
#include "KORIASiSiLaw.h"
#include "KORISiMuSimulate.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORSiMuActor.h"
#include "KORSiMuInterpol.h"
#include "KORSiMuManipCActor.h"
#include "KORSiMuStateValue.h"
#include "TIE_KORISiMuSimulate.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

KORImplementClass(KORISiShuttle_SiMuSimulate, DataExtension, KORExtensionAdapter, FittingSimulation)
KORImplementTIE(KORISiMuSimulate, KORISiShuttle_SiMuSimulate)

namespace
{
struct KORSiMuSimulateRegistration
{
  KORSiMuSimulateRegistration()
  {
    KORDictionary::Instance().AddLateTypeExtension("SHUTTLE", KORISiMuSimulate::MetaObject(),
                                                   [](KORBaseUnknown* iShuttle) -> KORExtensionAdapter* {
                                                     return new KORISiShuttle_SiMuSimulate(iShuttle);
                                                   });
  }
};
const KORSiMuSimulateRegistration SiMuSimulateRegistration;

using Point = std::array<float, 3>;
using Vector = std::array<double, 3>;

constexpr int StateSize = 24;
constexpr float SamePointTolerance = 0.00001f;
constexpr uint32_t KindBits = 0x30u;

Point ReadPoint(const double* iState, int iFirst)
{
  return {static_cast<float>(iState[iFirst - 1]), static_cast<float>(iState[iFirst]),
          static_cast<float>(iState[iFirst + 1])};
}

// Two points are one when their L1 distance, in floats, is at most 0.00001.
bool IsSamePoint(const Point& iA, const Point& iB)
{
  return std::fabs(iA[0] - iB[0]) + std::fabs(iA[1] - iB[1]) + std::fabs(iA[2] - iB[2]) <= SamePointTolerance;
}

Vector Minus(const Point& iA, const Point& iB) { return {iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]}; }
Vector Cross(const Vector& iA, const Vector& iB)
{
  return {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
}
double Length(const Vector& iV) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }
Point Shift(const Point& iP, const Vector& iV, double iScale)
{
  return {static_cast<float>(iP[0] + iScale * iV[0]), static_cast<float>(iP[1] + iScale * iV[1]),
          static_cast<float>(iP[2] + iScale * iV[2])};
}

// Reads the whole state; false when the law fails or the state is short.
bool ReadState(KORIASiSiLaw* iLaw, std::array<double, StateSize>& oState)
{
  KORSiMuStateValue value;
  if (iLaw->GetStateValue(value) != S_OK || value.GetSize() < StateSize)
    return false;
  return value.GetValues(1, oState.data(), StateSize);
}

KORGraphicAttributeSet PlainSet()
{
  KORGraphicAttributeSet set;
  set.SetWord(0, set.GetWord(0) & ~KindBits);
  return set;
}

KORGraphicAttributeSet GreenSet(int iLineType = -1)
{
  KORGraphicAttributeSet set;
  set.SetColorRGBA(0, 200, 0, 255);
  if (iLineType >= 0)
    set.SetLineType(iLineType);
  return set;
}

void AddSegment(KOR3DBagRep& ioBag, const Point& iFrom, const Point& iTo, const KORGraphicAttributeSet& iSet)
{
  const float points[6] = {iFrom[0], iFrom[1], iFrom[2], iTo[0], iTo[1], iTo[2]};
  auto segment = std::make_unique<KOR3DCustomRep>();
  segment->AddGP(new KOR3DLineGP(points, 2, 0, 0), iSet);
  ioBag.AddChild(std::move(segment));
}

void AddPoint(KOR3DBagRep& ioBag, const Point& iPoint)
{
  auto point = std::make_unique<KOR3DPointRep>(iPoint.data(), 8);
  point->GetAttribut() = PlainSet();
  ioBag.AddChild(std::move(point));
}

// The guide marks of one step: the path, the cross marks at the axis origins and the dashed links
// between anchor and axis, before (g, l) and after (f, h).
void AddGuideMarks(KOR3DBagRep& ioMarks, const std::array<double, StateSize>& iPrevious,
                   const std::array<double, StateSize>& iCurrent, const Point& f, const Point& h, const Point& g,
                   const Point& l)
{
  if (KOR3DCustomRep* path = KORISiShuttle_SiMuSimulate::BuildPathRep(iPrevious.data(), iCurrent.data()))
    ioMarks.AddChild(std::unique_ptr<KORRep>(path));
  const Vector u = Minus(g, l), w = Minus(f, h), D = Minus(f, g);
  const bool axisOnAnchorBefore = IsSamePoint(l, g);
  Vector N = Cross(axisOnAnchorBefore ? w : u, D);
  const double n = Length(N);
  const bool hasN = n > 0.0;
  if (hasN)
    N = {N[0] / n, N[1] / n, N[2] / n};
  if (!axisOnAnchorBefore)
  {
    const double across = 0.15 * Length(u);
    if (hasN)
      AddSegment(ioMarks, Shift(l, N, -across), Shift(l, N, across), GreenSet());
    AddSegment(ioMarks, g, Shift(g, u, -0.15), GreenSet());
    AddSegment(ioMarks, l, Shift(l, u, 0.15), GreenSet());
    AddSegment(ioMarks, Shift(g, u, -0.15), Shift(l, u, 0.15), GreenSet(3));
  }
  if (IsSamePoint(h, f))
    return;
  if (!IsSamePoint(h, l))
  {
    const double across = 0.15 * Length(w);
    if (hasN)
      AddSegment(ioMarks, Shift(h, N, -across), Shift(h, N, across), GreenSet());
    AddSegment(ioMarks, l, h, GreenSet(3));
  }
  AddSegment(ioMarks, f, Shift(f, w, -0.15), GreenSet());
  AddSegment(ioMarks, h, Shift(h, w, 0.15), GreenSet());
  AddSegment(ioMarks, Shift(f, w, -0.15), Shift(h, w, 0.15), GreenSet(3));
}

// The sine of the angle between the anchor's move D and the axis origin's move K; 1 when either is
// too short to tell.
double MoveSine(const Point& f, const Point& g, const Point& h, const Point& l)
{
  const Vector D = Minus(f, g), K = Minus(h, l);
  const double d = Length(D), k = Length(K);
  if (d <= 0.00001 || k <= 0.00001)
    return 1.0;
  return Length(Cross(D, K)) / (d * k);
}
} // namespace

KORISiShuttle_SiMuSimulate::KORISiShuttle_SiMuSimulate(KORBaseUnknown* iShuttle) : KORExtensionAdapter(iShuttle) {}

KORISiShuttle_SiMuSimulate::~KORISiShuttle_SiMuSimulate()
{
  if (_data)
    _data->Release();
  if (_manipulation)
    _manipulation->ActorRelease();
}

HRESULT KORISiShuttle_SiMuSimulate::SetSimulationStep(int) { return S_OK; }
HRESULT KORISiShuttle_SiMuSimulate::SetSimulationMode(int) { return S_OK; }

HRESULT KORISiShuttle_SiMuSimulate::SetSimulationData(KORBaseUnknown* iData)
{
  // Each call hands over one reference, the same object's too.
  if (_data)
    _data->Release();
  _data = iData;
  return S_OK;
}

void KORISiShuttle_SiMuSimulate::ForgetActors()
{
  _animation = _player = _jogPanel = _recorder = nullptr;
}

KOR3DCustomRep* KORISiShuttle_SiMuSimulate::BuildPathRep(const double iPrevious[24], const double iCurrent[24])
{
  if (!iPrevious || !iCurrent)
    return nullptr;
  const KORMathTransformation previousAxis(iPrevious + 12), currentAxis(iCurrent + 12);
  KORMathTransformation previousInverse, currentInverse;
  const bool invertible = previousAxis.Inverse(previousInverse) && currentAxis.Inverse(currentInverse);
  double r1[12] = {}, r2[12] = {};
  if (invertible)
  {
    (previousInverse * KORMathTransformation(iPrevious)).GetCoef(r1);
    (currentInverse * KORMathTransformation(iCurrent)).GetCoef(r2);
  }
  bool rigid = invertible;
  for (int i = 9; i < 12 && rigid; ++i)
    rigid = std::fabs(r1[i] - r2[i]) < KOREpsg;
  const KORMathTransformation offset(r1);

  float points[60];
  for (int k = 0; k < 20; ++k)
  {
    const double t = k / 19.0;
    double frame[12];
    if (rigid)
    {
      double axis[12];
      KORSiMuInterpol(iPrevious + 12, iCurrent + 12, t, axis);
      (KORMathTransformation(axis) * offset).GetCoef(frame);
    }
    else
      KORSiMuInterpol(iPrevious, iCurrent, t, frame);
    for (int c = 0; c < 3; ++c)
      points[3 * k + c] = static_cast<float>(frame[9 + c]);
  }
  for (int c = 0; c < 3; ++c)
    points[57 + c] = static_cast<float>(iCurrent[9 + c]);

  float low[3] = {points[0], points[1], points[2]}, high[3] = {points[0], points[1], points[2]};
  for (int k = 1; k < 20; ++k)
    for (int c = 0; c < 3; ++c)
    {
      low[c] = std::fmin(low[c], points[3 * k + c]);
      high[c] = std::fmax(high[c], points[3 * k + c]);
    }
  const float centre[3] = {0.5f * (low[0] + high[0]), 0.5f * (low[1] + high[1]), 0.5f * (low[2] + high[2])};
  const float diagonal = std::sqrt((high[0] - low[0]) * (high[0] - low[0]) + (high[1] - low[1]) * (high[1] - low[1]) +
                                   (high[2] - low[2]) * (high[2] - low[2]));

  auto* path = new KOR3DCustomRep();
  path->AddGP(new KOR3DLineGP(points, 20, 0, 0), KORGraphicAttributeSet(0xf8014000u, 255u));
  path->SetBoundingElement(KOR3DBoundingSphere(centre, diagonal, 0.0f));
  return path;
}

KOR3DBagRep* KORISiShuttle_SiMuSimulate::BuildLawRep(KORIASiSiLaw* iLaw, KORIASiSiDrivableObject*)
{
  auto trace = std::make_unique<KOR3DBagRep>();
  auto ownedMarks = std::make_unique<KOR3DBagRep>();
  KOR3DBagRep& marks = *ownedMarks;
  double reference = 0.0, start = 0.0, end = 0.0, saved = 0.0;
  const bool usable = iLaw && iLaw->GetReferenceValue(reference) == S_OK && iLaw->GetStartParameter(start) == S_OK &&
                      iLaw->GetEndParameter(end) == S_OK && iLaw->GetParameter(saved) == S_OK;
  if (usable && start != reference)
  {
    std::array<double, StateSize> state{}, previous{};
    Point g{}, l{};
    bool first = true;
    for (double m = start; m <= end;)
    {
      if (iLaw->SetParameter(m) != S_OK || iLaw->Evaluate() != S_OK || !ReadState(iLaw, state))
        break;
      const Point f = ReadPoint(state.data(), 10), h = ReadPoint(state.data(), 22);
      AddPoint(*trace, f);
      if (first)
      {
        g = f;
        l = h;
        first = false;
      }
      else if (!IsSamePoint(f, g) || !IsSamePoint(h, l))
      {
        if ((IsSamePoint(l, g) && IsSamePoint(h, f)) || MoveSine(f, g, h, l) <= 1e-6)
          AddSegment(*trace, f, g, PlainSet());
        else
          AddGuideMarks(marks, previous, state, f, h, g, l);
      }
      if (!ReadState(iLaw, previous))
        previous = state;
      g = ReadPoint(previous.data(), 10);
      l = ReadPoint(previous.data(), 22);
      if (m >= end)
        break;
      // A law whose next parameter does not advance would walk forever.
      double next = m;
      if (iLaw->GetNextParameter(m, next) != S_OK || !(next > m))
        break;
      m = next;
    }
    iLaw->SetParameter(saved);
  }
  trace->AddChild(std::move(ownedMarks));
  return trace.release();
}

HRESULT KORISiShuttle_SiMuSimulate::InitSimulation(KORSiMuActor* iAnimation, KORSiMuActor* iPlayer,
                                                   KORSiMuActor* iRecorder, KORSiMuActor* iJogPanel,
                                                   KORSiMuActor**& ioActors, int& ioCount)
{
  _animation = iAnimation;
  _player = iPlayer;
  _recorder = iRecorder;
  _jogPanel = iJogPanel;
  if (_manipulation)
    _manipulation->ActorRelease();
  _manipulation = nullptr;
  _createdHere = 0;

  const int count = ioActors && ioCount > 0 ? ioCount : 0;
  for (int i = 0; i < count && !_manipulation; ++i)
    if (ioActors[i] && std::strcmp(ioActors[i]->GetType(), "ManipController") == 0)
    {
      _manipulation = ioActors[i];
      _manipulation->ActorAddRef();
    }
  if (!_manipulation)
  {
    _manipulation = KORSiMuManipCActor::GetManipCActor();
    _createdHere = 1;
    // The player's array holds its own reference on the actor it gains.
    _manipulation->ActorAddRef();
    auto** grown = new KORSiMuActor*[static_cast<size_t>(count) + 1];
    for (int i = 0; i < count; ++i)
      grown[i] = ioActors[i];
    grown[count] = _manipulation;
    ioActors = grown;
    ioCount = count + 1;
  }
  RegisterWithController();

  if (_animation)
  {
    _manipulation->MakeReceiverSensitive("Manipulation", _animation, "KORSiMuAnimation98::cb_FlushBuffer");
    _animation->MakeReceiverSensitive("Stop", _manipulation, "KORSiMuManipCActor::cb_Undo");
    _animation->MakeReceiverSensitive("AnimationDone", _manipulation, "KORSiMuManipCActor::cb_AnimDone");
  }
  if (_player)
    _player->MakeReceiverSensitive("Play", _manipulation, "KORSiMuManipCActor::cb_Activate");
  if (_recorder)
    _manipulation->MakeReceiverSensitive("Discont", _recorder, "KORSiMuStoryBoardRecorder::cb_SetDiscont");
  if (_jogPanel)
    _manipulation->MakeReceiverSensitive("AutoInsert", _jogPanel, "KORSiMuJogPanel98::cb_Insert");
  return S_OK;
}

HRESULT KORISiShuttle_SiMuSimulate::EndSimulation()
{
  RestoreShuttle();
  UnregisterFromController();
  if (_manipulation)
    _manipulation->ActorRelease();
  _manipulation = nullptr;
  ForgetActors();
  return S_OK;
}

void KORISiShuttle_SiMuSimulate::RegisterWithController() {}
void KORISiShuttle_SiMuSimulate::UnregisterFromController() {}
void KORISiShuttle_SiMuSimulate::RestoreShuttle() {}

KORListValKORBaseUnknown_var* KORISiShuttle_SiMuSimulate::GetDrivableObjects() { return new KORListValKORBaseUnknown_var(); }

KORListValKORBaseUnknown_var* KORISiShuttle_SiMuSimulate::GetProductDrivableObjects()
{
  return new KORListValKORBaseUnknown_var();
}
