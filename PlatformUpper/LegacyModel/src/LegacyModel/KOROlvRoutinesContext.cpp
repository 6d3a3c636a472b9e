#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"

#include <algorithm>
#include <cmath>

namespace
{
// Depth of the routine contexts opened by giuope.
int& ContextDepth()
{
  static int depth = 0;
  return depth;
}
} // namespace

void giuope()
{
  int code = 0;
  KOROlvInjected("giuope", code);
  ++ContextDepth();
}

void giuclo(const int&)
{
  int code = 0;
  KOROlvInjected("giuclo", code);
  if (ContextDepth() > 0)
    --ContextDepth();
}

int giufin(int& ioCode)
{
  int code = 0;
  KOROlvInjected("giufin", code);
  return ioCode != 0 ? 1 : 0;
}

void coptol()
{
  int code = 0;
  KOROlvInjected("coptol", code);
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.GetCurrentModel())
    return;
  KOROlvDataAreas& areas = model.GetDataAreas();
  double* block = areas.toler.data() + areas.decale[4];
  block[3] = block[1] * block[1];
}

void recwsp(const int& iHolder, int32_t* oWord)
{
  int code = 0;
  KOROlvInjected("recwsp", code);
  if (oWord && KOROlvModel::Instance().FindElement(iHolder))
    *oWord = iHolder;
}

void iwgdnb(const int& iElement, int& oPointCount, int& oSecondCount, int& oCode)
{
  if (KOROlvInjected("iwgdnb", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  auto block = element->blocks.find(2);
  if (element->type != 11 || block == element->blocks.end() || block->second.size() < 2)
  {
    oCode = element->type != 11 ? KOROlvCode::WrongType : KOROlvCode::BadBlock;
    return;
  }
  const double points = block->second[0], second = block->second[1];
  if (!(points >= 0 && points <= 1e8 && points == std::floor(points) && second >= 0 && second <= 1e8 &&
        second == std::floor(second)) ||
      block->second.size() < 2 + 3 * static_cast<size_t>(points + second))
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (!KOROlvFinite(block->second.data() + 2, static_cast<int>(3 * (points + second))))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oPointCount = static_cast<int>(points);
  oSecondCount = static_cast<int>(second);
}

void iwgdou(const int& iElement, double* oPoints, double* oSecond, int& oCode)
{
  int points = 0, second = 0;
  iwgdnb(iElement, points, second, oCode);
  if (oCode || KOROlvInjected("iwgdou", oCode))
    return;
  if ((points && !oPoints) || (second && !oSecond))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  const std::vector<double>& block = KOROlvModel::Instance().FindElement(iElement)->blocks.at(2);
  std::copy_n(block.begin() + 2, 3 * points, oPoints);
  std::copy_n(block.begin() + 2 + 3 * points, 3 * second, oSecond);
}
