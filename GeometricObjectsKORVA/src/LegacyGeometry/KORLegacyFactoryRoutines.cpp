#include "KORLegacyFactoryRoutines.h"

#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KOROlvCodes.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <cstring>

namespace
{
// The words of ges that hold the current container: 144 to 155, kept aside in 156 to 167 (167: the
// holder).
constexpr int kGesCurrent = 144;
constexpr int kGesKept = 156;
constexpr int kGesHolder = 167;
constexpr int kGesWords = 12;

constexpr int kToleranceRefused = 482;
// Where gmacer takes the refused values: from byte 72, their count in word 17.
constexpr int kGmacerValuesWord = 72 / 4;
constexpr int kGmacerCountWord = 17;

// The current model's words of ges from word 144 on; null when the area does not hold them.
int32_t* CurrentContainerWords()
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.GetCurrentModel())
    return nullptr;
  KOROlvDataAreas& areas = model.GetDataAreas();
  const long long base = areas.decale[1];
  if (base < 0 || base + kGesHolder >= static_cast<long long>(areas.ges.size()))
    return nullptr;
  return areas.ges.data() + base + kGesCurrent;
}

// The current model's tolerance block (7 values); null when the area does not hold it.
double* CurrentToleranceBlock()
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.GetCurrentModel())
    return nullptr;
  KOROlvDataAreas& areas = model.GetDataAreas();
  const long long index = areas.decale[4];
  if (index < 0 || index + 7 > static_cast<long long>(areas.toler.size()))
    return nullptr;
  return areas.toler.data() + index;
}

bool AcceptedTolerances(double iT1, double iT2, double iSize, double iT4, double iT5)
{
  return iT2 > 0.0 && iT1 > 0.0 && iT1 >= 10.0 * iT2 && iSize > 0.0 && 1e5 * iT1 <= iSize && iSize <= 1e10 * iT1 &&
         iT4 > 0.0 && 10.0 * iT2 <= iT4 && iT4 <= 100.0 * iT2 && iT5 > 0.0 && iT5 >= 10.0 * iT1;
}
} // namespace

int zapges(int* iElement)
{
  int32_t* words = CurrentContainerWords();
  if (!iElement || !words)
    return 0;
  int holder = 0, code = 0;
  if (*iElement)
  {
    giucnz(*iElement, holder, code);
    // An element that is no more makes nothing current.
    if (code)
      return 0;
  }
  int32_t* kept = words + (kGesKept - kGesCurrent);
  if (!holder)
  {
    for (int k = 0; k < kGesWords; ++k)
      kept[k] = words[k], words[k] = 0;
    words[0] = kept[0];
    words[2] = kept[2];
    return 0;
  }
  int type = 0, subtype = 0;
  lectyp(holder, type, subtype);
  words[kGesHolder - kGesCurrent] = holder;
  if (subtype == 0)
    recwsp(holder, kept);
  else
    kept[0] = holder;
  return 0;
}

int settol(double* iT1, double* iResolution, double* iModelSize, double* iT4, double* iT5, int* oCode)
{
  if (!iT1 || !iResolution || !iModelSize || !iT4 || !iT5 || !oCode)
    return 1;
  giuope();
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  std::memcpy(areas.gmacer, "SETTOL  ", 8);
  for (int word : {3, 4, kGmacerCountWord, 42})
    areas.gmacer[word] = 0;
  *oCode = 0;
  double* block = CurrentToleranceBlock();
  if (!block)
  {
    *oCode = KOROlvCode::UnknownModel;
    const int failed = giufin(*oCode) & 1;
    giuclo(1);
    return failed;
  }
  const double t1 = *iT1, t2 = *iResolution, size = *iModelSize, t4 = *iT4, t5 = *iT5;
  if (t1 == block[0] && t2 == block[1] && size == block[2] && t4 == block[5] && t5 == block[6])
  {
    giuclo(0);
    return 0;
  }
  if (!AcceptedTolerances(t1, t2, size, t4, t5))
  {
    const double values[5] = {t2, t1, size, t4, t5};
    std::memcpy(areas.gmacer + kGmacerValuesWord, values, sizeof values);
    areas.gmacer[kGmacerCountWord] = 5;
    *oCode = kToleranceRefused;
    const int failed = giufin(*oCode) & 1;
    giuclo(1);
    return failed;
  }
  block[0] = t1, block[1] = t2, block[2] = size, block[3] = t2 * t2, block[5] = t4, block[6] = t5;
  coptol();
  giuclo(0);
  return 0;
}

void GetConicPlacement(const KORMathPlane& iPlane, double* oOrigin, double* oPlacement)
{
  const KORMathPoint& origin = iPlane.GetOrigin();
  const KORMathDirection& first = iPlane.GetFirstDirection();
  const KORMathDirection& second = iPlane.GetSecondDirection();
  const double o[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
  const double d1[3] = {first.GetX(), first.GetY(), first.GetZ()};
  const double d2[3] = {second.GetX(), second.GetY(), second.GetZ()};
  for (int i = 0; i < 3; ++i)
  {
    if (oOrigin)
      oOrigin[i] = o[i];
    if (oPlacement)
      oPlacement[3 * i] = o[i], oPlacement[3 * i + 1] = d1[i], oPlacement[3 * i + 2] = d2[i];
  }
}
