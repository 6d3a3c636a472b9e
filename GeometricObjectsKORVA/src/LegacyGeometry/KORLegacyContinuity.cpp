#include "KORLegacyContinuity.h"

#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
constexpr int kSmoothContinuity = 16;
constexpr int kNotCurveOrSurface = 27;
constexpr int kNurbsSurfaceRefused = 4600;
// The code a refused work array leaves.
constexpr int kNoWorkMemory = 36;
constexpr int kRefusalSeverity = 3;

// The work arrays of one call, always given back.
class ContinuityWork
{
public:
  ContinuityWork() = default;
  ContinuityWork(const ContinuityWork&) = delete;
  ContinuityWork& operator=(const ContinuityWork&) = delete;
  ~ContinuityWork() { GiveBack(); }

  // An array of iCount values of iSize bytes; null with the code 36 when refused.
  void* Take(long long iCount, long long iSize, int& oCode)
  {
    oCode = kNoWorkMemory;
    const long long words = (std::max(iCount, 0LL) * iSize + 7) / 8;
    if (iCount < 0 || words > INT_MAX || _count == kMostArrays)
      return nullptr;
    void* array = nullptr;
    altes(static_cast<int>(words), array, oCode);
    if (oCode)
      return nullptr;
    _arrays[_count++] = array;
    return array;
  }
  void GiveBack()
  {
    for (int i = 0; i < _count; ++i)
      detes(_arrays[i]);
    _count = 0;
  }

private:
  static constexpr int kMostArrays = 6;
  void* _arrays[kMostArrays] = {};
  int _count = 0;
};

// The legacy routine protocol around a continuity computation.
class ContinuityRoutine
{
public:
  ContinuityRoutine(const char* iName, int* oCode) : _code(oCode)
  {
    giuope();
    int32_t* record = KOROlvModel::Instance().GetDataAreas().gmacer;
    std::memcpy(record, iName, 8);
    record[3] = record[4] = record[17] = record[42] = 0;
    *_code = 0;
  }
  // Success: the model's routine closed at level 0.
  int Succeed()
  {
    _work.GiveBack();
    giuclo(0);
    return 0;
  }
  int Fail(int iCode)
  {
    _work.GiveBack();
    *_code = iCode;
    const int answer = giufin(*_code);
    giuclo(1);
    return answer & 1;
  }
  // A refused element: its number, type and subtype in the error area.
  int Refuse(int iCode, int iElement, int iType, int iSubtype)
  {
    int32_t* record = KOROlvModel::Instance().GetDataAreas().gmacer;
    record[4] = kRefusalSeverity;
    record[5] = iElement, record[6] = iType, record[7] = iSubtype;
    return Fail(iCode);
  }
  ContinuityWork& Work() { return _work; }

private:
  int* _code;
  ContinuityWork _work;
};

// Selects the model and reads the element's type; false with the routine failed.
bool OpenContinuityElement(ContinuityRoutine& ioRoutine, int iModel, int iElement, int& oType, int& oSubtype,
                           int& oAnswer)
{
  int code = 0;
  giuchg(iModel, code);
  if (code)
  {
    oAnswer = ioRoutine.Fail(code);
    return false;
  }
  int third = 0;
  girtps(iModel, iElement, oType, oSubtype, third, code);
  if (code)
  {
    oAnswer = ioRoutine.Fail(code);
    return false;
  }
  return true;
}

// A Bezier curve through its NURBS form; -1 when it has none.
int BezierCurveContinuity(ContinuityRoutine& ioRoutine, int iModel, int iElement, int& oContinuity)
{
  int missing = 0, poles = 0, degree = 0, knots = 0, distinct = 0, code = 0;
  gslncv(iModel, iElement, missing, poles, degree, knots, distinct, code);
  if (code)
  {
    if (missing != 1)
      return ioRoutine.Fail(code);
    oContinuity = -1;
    return ioRoutine.Succeed();
  }
  ContinuityWork& work = ioRoutine.Work();
  auto* poleValues = static_cast<double*>(work.Take(3LL * poles, 8, code));
  auto* indices = code ? nullptr : static_cast<int*>(work.Take(distinct, 4, code));
  auto* knotValues = code ? nullptr : static_cast<double*>(work.Take(knots, 8, code));
  if (code)
    return ioRoutine.Fail(code);
  double start = 0.0, end = 0.0;
  gscncv(iModel, iElement, poles, poleValues, degree, distinct, indices, knots, knotValues, start, end, code);
  if (code)
    return ioRoutine.Fail(code);
  oContinuity = KORKnotVectorContinuity(degree, indices, distinct);
  return ioRoutine.Succeed();
}

int NurbsCurveContinuity(ContinuityRoutine& ioRoutine, int iModel, int iElement, int& oContinuity)
{
  int rational = 0, poles = 0, degree = 0, distinct = 0, code = 0;
  gslnbc(iModel, iElement, rational, poles, degree, distinct, code);
  if (code)
    return ioRoutine.Fail(code);
  ContinuityWork& work = ioRoutine.Work();
  auto* poleValues = static_cast<double*>(work.Take(3LL * poles, 8, code));
  auto* weights = code ? nullptr : static_cast<double*>(work.Take(poles, 8, code));
  auto* counts = code ? nullptr : static_cast<int*>(work.Take(distinct, 4, code));
  auto* knots = code ? nullptr : static_cast<double*>(work.Take(distinct, 8, code));
  if (code)
    return ioRoutine.Fail(code);
  girnbc(iModel, iElement, poles, poleValues, weights, distinct, counts, knots, code);
  if (code)
    return ioRoutine.Fail(code);
  for (int i = 1; i < distinct; ++i)
    counts[i] += counts[i - 1];
  oContinuity = KORKnotVectorContinuity(degree, counts, distinct);
  return ioRoutine.Succeed();
}

int PatchGridContinuity(ContinuityRoutine& ioRoutine, int iModel, int iElement, int* oContinuity)
{
  int missing = 0, polesU = 0, polesV = 0, degreeU = 0, knotsU = 0, distinctU = 0, degreeV = 0, knotsV = 0,
      distinctV = 0, code = 0;
  gslnsf(iModel, iElement, missing, polesU, polesV, degreeU, knotsU, distinctU, degreeV, knotsV, distinctV, code);
  if (code)
  {
    if (missing != 1)
      return ioRoutine.Fail(code);
    oContinuity[0] = oContinuity[1] = -1;
    return ioRoutine.Succeed();
  }
  ContinuityWork& work = ioRoutine.Work();
  auto* poles = static_cast<double*>(work.Take(3LL * polesU * polesV, 8, code));
  auto* valuesU = code ? nullptr : static_cast<double*>(work.Take(knotsU, 8, code));
  auto* indicesU = code ? nullptr : static_cast<int*>(work.Take(distinctU, 4, code));
  auto* valuesV = code ? nullptr : static_cast<double*>(work.Take(knotsV, 8, code));
  auto* indicesV = code ? nullptr : static_cast<int*>(work.Take(distinctV, 4, code));
  if (code)
    return ioRoutine.Fail(code);
  gssnsf(iModel, iElement, polesU, polesV, knotsU, distinctU, knotsV, distinctV, poles, valuesU, indicesU, valuesV,
         indicesV, code);
  if (code)
    return ioRoutine.Fail(code);
  oContinuity[0] = KORKnotVectorContinuity(degreeU, indicesU, distinctU);
  oContinuity[1] = KORKnotVectorContinuity(degreeV, indicesV, distinctV);
  return ioRoutine.Succeed();
}
} // namespace

int KORKnotVectorContinuity(int iDegree, const int* iCumulativeCounts, int iDistinct)
{
  if (iDistinct <= 2 || !iCumulativeCounts)
    return kSmoothContinuity;
  const int order = iDegree + 1;
  const int* counts = iCumulativeCounts;
  // The first interior knot follows the first whose count reaches the order; the last is the one
  // before the last knot from which at least the order of knots remain.
  int first = 0;
  while (first < iDistinct && counts[first] < order)
    ++first;
  ++first;
  int last = -1;
  for (int j = iDistinct - 1; j >= 1; --j)
    if (counts[iDistinct - 1] - counts[j - 1] >= order)
    {
      last = j - 1;
      break;
    }
  if (first > last)
    return kSmoothContinuity;
  int largest = 0;
  for (int j = first; j <= last; ++j)
    largest = std::max(largest, counts[j] - counts[j - 1]);
  return largest >= order ? -1 : iDegree - largest;
}

extern "C" int gsccoc(const int* iModel, const int* iElement, int* oContinuity, int* oCode)
{
  if (!iModel || !iElement || !oContinuity || !oCode)
    return 1;
  ContinuityRoutine routine("GSCBCV  ", oCode);
  int type = 0, subtype = 0, answer = 0;
  if (!OpenContinuityElement(routine, *iModel, *iElement, type, subtype, answer))
    return answer;
  switch (type)
  {
  case 2:
  case 20:
  case 21:
  case 22:
  case 23:
    *oContinuity = kSmoothContinuity;
    return routine.Succeed();
  case 3:
    return BezierCurveContinuity(routine, *iModel, *iElement, *oContinuity);
  case 46:
    return NurbsCurveContinuity(routine, *iModel, *iElement, *oContinuity);
  default:
    return routine.Refuse(kNotCurveOrSurface, *iElement, type, subtype);
  }
}

extern "C" int gsscos(const int* iModel, const int* iElement, int* oContinuity, int* oCode)
{
  if (!iModel || !iElement || !oContinuity || !oCode)
    return 1;
  ContinuityRoutine routine("GSSBSF  ", oCode);
  int type = 0, subtype = 0, answer = 0;
  if (!OpenContinuityElement(routine, *iModel, *iElement, type, subtype, answer))
    return answer;
  switch (type)
  {
  case 4:
    oContinuity[0] = oContinuity[1] = kSmoothContinuity;
    return routine.Succeed();
  case 5:
    return PatchGridContinuity(routine, *iModel, *iElement, oContinuity);
  case 47:
    return routine.Refuse(kNurbsSurfaceRefused, *iElement, type, subtype);
  default:
    return routine.Refuse(kNotCurveOrSurface, *iElement, type, subtype);
  }
}
