#include "KORLoftReorderingMk2.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <numeric>

namespace
{
// An order of meeting points along one curve with its coincidence flags (flag k: positions k and k + 1,
// cyclically, meet at the same point).
struct LoftReorderingOrder
{
  std::vector<long> indices;
  std::vector<unsigned char> flags;
};

// Sorted by increasing parameter; among equal values the last index goes first. False when an index
// would be taken twice.
bool LoftReorderingCalculateOrder(const KORFrFCompositeCurve& iCurve, const KORFrFCCvParam* iParams, long iM,
                                  LoftReorderingOrder& oOrder)
{
  long largest = 0;
  for (long j = 1; j < iM; ++j)
    if (iCurve.IsSuperior(iParams[j], iParams[largest]))
      largest = j;
  std::vector<unsigned char> used(static_cast<std::size_t>(iM), 0);
  oOrder.indices.assign(static_cast<std::size_t>(iM), -1);
  for (long p = 0; p < iM; ++p)
  {
    long choice = largest;
    for (long j = 0; j < iM; ++j)
      if (!used[j] && (!iCurve.IsSuperior(iParams[j], iParams[choice]) ||
                       iCurve.IsEqualWithResolution(iParams[j], iParams[choice])))
        choice = j;
    if (used[choice])
      return false;
    used[choice] = 1;
    oOrder.indices[p] = choice;
  }
  oOrder.flags.assign(static_cast<std::size_t>(iM), 0);
  for (long k = 0; k < iM; ++k)
    oOrder.flags[k] = iCurve.IsEqualWithResolution(iParams[oOrder.indices[k]], iParams[oOrder.indices[(k + 1) % iM]]);
  return true;
}

long LoftReorderingGroupEnd(const std::vector<unsigned char>& iFlags, long i)
{
  const long last = static_cast<long>(iFlags.size()) - 1;
  long j = i;
  while (j < last && iFlags[j])
    ++j;
  return j;
}

// True when the new order matches the reference up to the arrangement of coincident groups; on a match
// the reference takes the new arrangement where its groups are larger.
bool LoftReorderingCompareOrder(LoftReorderingOrder& ioReference, const LoftReorderingOrder& iNew)
{
  const long m = static_cast<long>(ioReference.indices.size());
  std::vector<long> adopted = ioReference.indices;
  for (long i = 0; i < m;)
  {
    if (ioReference.indices[i] == iNew.indices[i])
    {
      ++i;
      continue;
    }
    if (!ioReference.flags[i] && !iNew.flags[i])
      return false;
    const long a = LoftReorderingGroupEnd(ioReference.flags, i) - i + 1;
    const long b = LoftReorderingGroupEnd(iNew.flags, i) - i + 1;
    const long l = std::min(std::max(a, b), m - i);
    std::vector<long> ref(ioReference.indices.begin() + i, ioReference.indices.begin() + i + l);
    std::vector<long> now(iNew.indices.begin() + i, iNew.indices.begin() + i + l);
    std::sort(ref.begin(), ref.end());
    std::sort(now.begin(), now.end());
    if (ref != now)
      return false;
    if (b < a)
      std::copy(iNew.indices.begin() + i, iNew.indices.begin() + i + l, adopted.begin() + i);
    i += l;
  }
  ioReference.indices = adopted;
  return true;
}

// 1 when the order matches the reference, -1 when its reverse does, else 0.
long LoftReorderingCheckOrder(LoftReorderingOrder& ioReference, const LoftReorderingOrder& iNew)
{
  if (LoftReorderingCompareOrder(ioReference, iNew))
    return 1;
  const long m = static_cast<long>(iNew.indices.size());
  LoftReorderingOrder reversed{std::vector<long>(iNew.indices.rbegin(), iNew.indices.rend()),
                               std::vector<unsigned char>(static_cast<std::size_t>(m), 0)};
  for (long k = 0; k + 1 < m; ++k)
    reversed.flags[k] = iNew.flags[m - 2 - k];
  reversed.flags[m - 1] = iNew.flags[m - 1];
  return LoftReorderingCompareOrder(ioReference, reversed) ? -1 : 0;
}

// On closed curves: the sense of the order up to a cyclic shift; 0 when none fits, -2 when the shift
// cannot even be started.
long LoftReorderingLookForPermutation(LoftReorderingOrder& ioReference, const LoftReorderingOrder& iNew)
{
  const long m = static_cast<long>(iNew.indices.size());
  const long j = static_cast<long>(std::find(iNew.indices.begin(), iNew.indices.end(), ioReference.indices[0]) -
                                   iNew.indices.begin());
  if (j >= m)
    return -2;
  long c = 1;
  if (m > 1 && iNew.indices[(j + 1) % m] != ioReference.indices[1])
  {
    if (iNew.indices[(j - 1 + m) % m] == ioReference.indices[1])
      c = -1;
    else if (!iNew.flags[j])
      return -2;
  }
  LoftReorderingOrder rotated{std::vector<long>(static_cast<std::size_t>(m)),
                              std::vector<unsigned char>(static_cast<std::size_t>(m))};
  for (long k = 0; k < m; ++k)
  {
    const long from = ((j + c * k) % m + m) % m;
    rotated.indices[k] = iNew.indices[from];
    rotated.flags[k] = iNew.flags[from];
  }
  long answer = LoftReorderingCheckOrder(ioReference, rotated);
  if (answer == 0 && rotated.flags[0] && m > 2)
  {
    rotated.flags[0] = 0;
    const long second = rotated.indices[1];
    std::rotate(rotated.indices.begin() + 1, rotated.indices.begin() + 2, rotated.indices.end());
    std::rotate(rotated.flags.begin() + 1, rotated.flags.begin() + 2, rotated.flags.end());
    rotated.indices[m - 1] = second;
    rotated.flags[m - 1] = 1;
    answer = LoftReorderingCheckOrder(ioReference, rotated);
  }
  return c * answer;
}
} // namespace

KORLoftReorderingMk2::KORLoftReorderingMk2(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                           long iNbBases, KORFrFCompositeCurve** iBases)
  : _factory(iFactory), _nbGuides(iNbGuides), _nbBases(iNbBases), _guides(iGuides), _bases(iBases)
{
  _guideSenses.assign(static_cast<std::size_t>(iNbGuides), 0);
  _baseSenses.assign(static_cast<std::size_t>(iNbBases), 0);
  _guideSenses[0] = 1;
  _baseSenses[0] = 1;
  _guidePositions.resize(static_cast<std::size_t>(iNbGuides));
  _basePositions.resize(static_cast<std::size_t>(iNbBases));
  std::iota(_guidePositions.begin(), _guidePositions.end(), 0L);
  std::iota(_basePositions.begin(), _basePositions.end(), 0L);
  _allGuidesClosed = std::all_of(iGuides, iGuides + iNbGuides, [](auto* c) { return c->GetClosure() != 0; });
  _allBasesClosed = std::all_of(iBases, iBases + iNbBases, [](auto* c) { return c->GetClosure() != 0; });
}

void KORLoftReorderingMk2::MeasureDistances()
{
  const long G = _nbGuides, B = _nbBases;
  _onGuides.assign(static_cast<std::size_t>(G * B), KORFrFCCvParam());
  _onBases.assign(static_cast<std::size_t>(G * B), KORFrFCCvParam());
  _maxDistance = 0.0;
  for (long g = 0; g < G; ++g)
    for (long b = 0; b < B; ++b)
    {
      KORFrFDistanceMinCcvCcv distance(_factory, _guides[g], _bases[b]);
      distance.Run();
      _onGuides[static_cast<std::size_t>(g * B + b)] = *distance.GetResultingCCVParam(1);
      _onBases[static_cast<std::size_t>(b * G + g)] = *distance.GetResultingCCVParam(2);
      _maxDistance = std::max(_maxDistance, distance.GetMinDist());
    }
}

void KORLoftReorderingMk2::Impossible(const char* iText)
{
  _orientable = 0;
  KORFrFRaise(0x20002, __FILE__, __LINE__, iText);
}

void KORLoftReorderingMk2::OrientFamily(long iN, long iM, KORFrFCompositeCurve** iCurves,
                                        const std::vector<KORFrFCCvParam>& iParams, bool iAllClosed,
                                        std::vector<long>& oReferenceOrder, std::vector<long>& oSenses)
{
  LoftReorderingOrder reference;
  if (!LoftReorderingCalculateOrder(*iCurves[0], iParams.data(), iM, reference))
    Impossible("same parameter - impossible Reordering");
  for (long i = 1; i < iN; ++i)
  {
    LoftReorderingOrder order;
    if (!LoftReorderingCalculateOrder(*iCurves[i], &iParams[static_cast<std::size_t>(i * iM)], iM, order))
      Impossible("same parameter - impossible Reordering");
    long sense = LoftReorderingCheckOrder(reference, order);
    if (sense == 0 && iAllClosed)
      sense = LoftReorderingLookForPermutation(reference, order);
    if (sense != 1 && sense != -1)
      Impossible("impossible Reordering");
    oSenses[i] = sense;
  }
  oReferenceOrder = reference.indices;
}

void KORLoftReorderingMk2::Run()
{
  _orientable = 1;
  std::fill(_guideSenses.begin(), _guideSenses.end(), 0L);
  std::fill(_baseSenses.begin(), _baseSenses.end(), 0L);
  _guideSenses[0] = 1;
  _baseSenses[0] = 1;
  MeasureDistances();
  OrientFamily(_nbGuides, _nbBases, _guides, _onGuides, _allGuidesClosed, _basesInOrder, _guideSenses);
  OrientFamily(_nbBases, _nbGuides, _bases, _onBases, _allBasesClosed, _guidesInOrder, _baseSenses);
  if (_allBasesClosed && _nbGuides <= 2)
    std::fill(_baseSenses.begin(), _baseSenses.end(), 0L);
  if (_allGuidesClosed && _nbBases <= 2)
    std::fill(_guideSenses.begin(), _guideSenses.end(), 0L);
  for (long j = 0; j < _nbGuides; ++j)
    _guidePositions[_guidesInOrder[j]] = j;
  for (long j = 0; j < _nbBases; ++j)
    _basePositions[_basesInOrder[j]] = j;
  for (std::vector<long>* senses : {&_guideSenses, &_baseSenses})
    if (std::find(senses->begin(), senses->end(), 0L) != senses->end())
      std::fill(senses->begin(), senses->end(), 0L);
}

KORLoftReordering* CreateLoftReordering(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                        long iNbBases, KORFrFCompositeCurve** iBases, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORLoftReordering", "KORGeoFactory");
  if (iNbGuides <= 0 || iNbBases <= 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORLoftReordering");
  if (!iGuides || !iBases || std::find(iGuides, iGuides + iNbGuides, nullptr) != iGuides + iNbGuides ||
      std::find(iBases, iBases + iNbBases, nullptr) != iBases + iNbBases)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORLoftReordering", "KORFrFCompositeCurve");
  return KORFrFRunAtCreation(new KORLoftReorderingMk2(iFactory, iNbGuides, iGuides, iNbBases, iBases), iSkill);
}

void Remove(KORLoftReordering*& ioReordering)
{
  delete ioReordering;
  ioReordering = nullptr;
}
