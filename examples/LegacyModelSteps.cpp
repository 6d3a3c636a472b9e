#include "LegacyModelSteps.h"

#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCrvParam.h"
#include "KORDynCreateOperators.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvSur.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvElement.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORPlane.h"
#include "KORVABinding.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <utility>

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

// A legacy geometric container's factory writes a line and a plane as legacy elements; the modeler's
// curve/surface intersection made on that factory is the legacy-computed one, run by the legacy model.
void ShowLegacyLineAndPlane(const LegacyModel& iModel)
{
  KOROlvElement containerElement;
  containerElement.lateType = "KORGEO3D";
  const int container = KOROlvModel::Instance().AddElement(iModel.number, std::move(containerElement));
  const Served<KORGeoFactory> factory(container, "KORGeoFactory");
  if (!factory.it)
  {
    std::printf("Legacy container: no factory\n");
    return;
  }
  // The line through (2, -1, 0) along (0.6, 0.8, 1); the plane y = z - 0.5.
  const KORMathPoint start(2.0, -1.0, 0.0);
  const KORMathVector along(0.6, 0.8, 1.0);
  KORLine* line = factory.it->CreateLine(start - 10.0 * along, start + 10.0 * along);
  KORPlane* plane = factory.it->CreatePlane(
    KORMathPlane(KORMathPoint(0.5, 0.5, 1.0), KORMathDirection(1.0, 0.0, 0.0), KORMathDirection(0.0, 1.0, 1.0)));
  std::unique_ptr<KORIntersectionCrvSur> crossing(KORDynCreateIntersection(factory.it, line, plane));
  if (!crossing)
  {
    std::printf("Legacy line and plane: no intersection operator\n");
    return;
  }
  crossing->Run();
  if (!crossing->NextPoint())
  {
    std::printf("Legacy line and plane: no crossing found\n");
    return;
  }
  const KORMathPoint point = crossing->GetCartesianPoint()->GetMathPoint();
  std::printf("Legacy line crossing a legacy plane (y = z - 0.5), written by the container's factory:\n");
  PrintPoint("crossing", point);
  std::printf("  %-28s %.3g\n", "distance to (0.5, -3, -2.5)", point.DistanceTo(KORMathPoint(0.5, -3.0, -2.5)));
}
} // namespace

void ShowLegacyModel()
{
  const LegacyModel model;
  ShowLegacyCircle(model);
  ShowLegacyLineAndPlane(model);
}
