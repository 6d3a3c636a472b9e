#include "LegacyModelSteps.h"

#include "KORCircle.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORPlane.h"
#include "KORVABinding.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
// An interface served on a legacy element, released at the end of the scope.
template <class Interface>
struct Served
{
  Served(int iElement, const char* iName) : it(static_cast<Interface*>(KORVABindInterface(iElement, iName, 1))) {}
  ~Served()
  {
    if (it)
      it->Release();
  }
  Served(const Served&) = delete;
  Served& operator=(const Served&) = delete;
  Interface* it;
};

// A legacy model of its own, current while it lives, erased with its elements at the end.
struct LegacyModel
{
  LegacyModel() : previous(KOROlvModel::Instance().GetCurrentModel()), number(KOROlvModel::Instance().CreateModel())
  {
    KOROlvModel::Instance().SetCurrentModel(number);
  }
  ~LegacyModel()
  {
    KOROlvModel::Instance().EraseModel(number);
    KOROlvModel::Instance().SetCurrentModel(previous);
  }
  LegacyModel(const LegacyModel&) = delete;
  LegacyModel& operator=(const LegacyModel&) = delete;
  int previous;
  int number;
};

void PrintPoint(const char* iLabel, const KORMathPoint& iPoint)
{
  std::printf("  %-28s (%.6f, %.6f, %.6f)\n", iLabel, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

// A circle of radius 2 about (3, -2, 5) in a tilted plane, written by the legacy routine (start and end
// in degrees), served as the modeler's circle; its point at pi/2 is the centre plus 2 D2.
void ShowLegacyCircle(const LegacyModel& iModel)
{
  const double d1[3] = {0.6, 0.8, 0.0}, d2[3] = {-0.48, 0.36, 0.8}, centre[3] = {3.0, -2.0, 5.0};
  const double placement[9] = {centre[0], d1[0], d2[0], centre[1], d1[1], d2[1], centre[2], d1[2], d2[2]};
  const double radius = 2.0;
  int element = 0, code = 0;
  giwcir(iModel.number, placement, centre, radius, 0.0, 360.0, element, code);
  const Served<KORCircle> circle(code ? 0 : element, "KORCircle");
  if (!circle.it)
  {
    std::printf("Legacy circle: not served (code %d)\n", code);
    return;
  }
  const KORMathPoint point = circle.it->EvalPoint(circle.it->CreateParam(std::numbers::pi / 2));
  const KORMathPoint expected(centre[0] + radius * d2[0], centre[1] + radius * d2[1], centre[2] + radius * d2[2]);
  std::printf("Legacy circle of radius %g served as a circle:\n", circle.it->GetRadius());
  PrintPoint("point at pi/2", point);
  std::printf("  %-28s %.3g\n", "distance to C + R D2", point.DistanceTo(expected));
}

// A legacy line crossing a legacy plane, both served in place. The modeler's curve/surface intersection
// reads what a legacy plane does not offer, so the crossing comes from the closed form through the served
// interfaces: the line's parameter s = (P - O).N / (D.N), and its point there.
void ShowLegacyLineAndPlane(const LegacyModel& iModel)
{
  const double lineData[8] = {-20.0, 20.0, 0.0, 0.6, 0.8, 1.0, -3.0, -2.0};
  const double origin[3] = {0.5, 0.5, 1.0}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 1.0};
  int line = 0, plane = 0, code = 0;
  giwln(iModel.number, lineData, line, code);
  if (!code)
    gcwpln(iModel.number, origin, first, second, plane, code);
  const Served<KORLine> servedLine(code ? 0 : line, "KORLine");
  const Served<KORPlane> servedPlane(code ? 0 : plane, "KORPlane");
  if (!servedLine.it || !servedPlane.it)
  {
    std::printf("Legacy line and plane: not served (code %d)\n", code);
    return;
  }
  KORMathPoint lineOrigin, planePoint;
  KORMathDirection direction;
  KORMathVector normal;
  servedLine.it->GetOrigin(lineOrigin);
  servedLine.it->GetDirection(direction);
  servedPlane.it->GetNormal(planePoint, normal);
  const double along = KORMathVector(direction) * normal;
  if (std::fabs(along) < 1e-12)
  {
    std::printf("Legacy line parallel to the legacy plane: no crossing\n");
    return;
  }
  const double s = ((planePoint - lineOrigin) * normal) / along;
  const KORMathPoint crossing = servedLine.it->EvalPoint(servedLine.it->CreateParam(s));
  std::printf("Legacy line crossing a legacy plane (y = z - 0.5), both served in place:\n");
  PrintPoint("crossing", crossing);
  std::printf("  %-28s %.3g\n", "distance to (1, -4.5, -4)", crossing.DistanceTo(KORMathPoint(1.0, -4.5, -4.0)));
}
} // namespace

void ShowLegacyModel()
{
  const LegacyModel model;
  ShowLegacyCircle(model);
  ShowLegacyLineAndPlane(model);
}
