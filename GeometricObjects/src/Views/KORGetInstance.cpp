#include "KORCartesianPoint.h"
#include "KORCartesianPointTmp.h"
#include "KORCircle.h"
#include "KORCircleTmp.h"
#include "KORCone.h"
#include "KORConeTmp.h"
#include "KORCylinder.h"
#include "KORCylinderTmp.h"
#include "KORLine.h"
#include "KORLineTmp.h"
#include "KORPlane.h"
#include "KORPlaneTmp.h"
#include "KORPoint.h"
#include "KORSphere.h"
#include "KORSphereTmp.h"

namespace
{
// Outcome of offering one kind of view: whether the geometry offered the source interface (which
// decides the kind), and the view's interface when it answered.
struct KORViewAttempt
{
  bool decided = false;
  KORGeometry* view = nullptr;
};

template <class SourceItf, class View, class ViewItf>
KORViewAttempt KORTryView(KORBaseUnknown* iGeometry, const KORMathTransformation& iTransformation)
{
  void* found = nullptr;
  if (iGeometry->QueryInterface(SourceItf::ClassId(), &found) != S_OK || !found)
    return {};
  SourceItf* source = static_cast<SourceItf*>(static_cast<KORBaseUnknown*>(found));
  View* view = new View(source, iTransformation);
  void* answered = nullptr;
  const bool bound = view->QueryInterface(ViewItf::ClassId(), &answered) == S_OK && answered;
  // The view keeps its own reference on the source; the returned interface keeps the view.
  source->Release();
  view->Release();
  return {true, bound ? static_cast<ViewItf*>(static_cast<KORBaseUnknown*>(answered)) : nullptr};
}
} // namespace

KORGeometry* GetInstance(const KORGeometry* iGeometry, const KORMathTransformation& iTransformation)
{
  if (!iGeometry)
    return nullptr;
  KORBaseUnknown* geometry = const_cast<KORGeometry*>(iGeometry);
  using Attempt = KORViewAttempt (*)(KORBaseUnknown*, const KORMathTransformation&);
  static constexpr Attempt kAttempts[] = {
    &KORTryView<KORPlane, KORPlaneTmp, KORPlane>,       &KORTryView<KORPoint, KORCartesianPointTmp, KORCartesianPoint>,
    &KORTryView<KORLine, KORLineTmp, KORLine>,          &KORTryView<KORCircle, KORCircleTmp, KORCircle>,
    &KORTryView<KORSphere, KORSphereTmp, KORSphere>,    &KORTryView<KORCylinder, KORCylinderTmp, KORCylinder>,
    &KORTryView<KORCone, KORConeTmp, KORCone>,
  };
  for (Attempt attempt : kAttempts)
  {
    const KORViewAttempt outcome = attempt(geometry, iTransformation);
    if (outcome.decided)
      return outcome.view;
  }
  return nullptr;
}
