#include "KORTranslationAcquisition.h"

#include "KORAcquisitionModelFrame.h"
#include "KORAcquisitionPanel.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDialogTransition.h"
#include "KORDictionary.h"
#include "KORLine.h"
#include "KORLineTmp.h"
#include "KORMathTransformation.h"
#include "KORPathElementAgent.h"
#include "KORPlane.h"
#include "KORPlaneTmp.h"
#include "KORPoint.h"
#include "KORSnifferAgent.h"

#include <new>

namespace
{
// The command's and its sniffer agent's classes, entered in the dictionary when the library loads.
struct KORTranslationAcquisitionRegistration
{
  KORTranslationAcquisitionRegistration()
  {
    fct_RetrieveMetaObject("KORTranslationAcquisition", 1, nullptr, "KORNull", "FeatureCommands");
    fct_RetrieveMetaObject("KORSnifferAgent", 1, nullptr, "KORNull", "FeatureCommands");
  }
};
const KORTranslationAcquisitionRegistration TranslationAcquisitionRegistration;

// A manipulator pick's direction when it has one, else the first axis.
KORMathVector KORTranslationPickDirection(const double iNormal[3])
{
  const KORMathVector normal(iNormal);
  return normal.IsNull() ? KORMathVector(1., 0., 0.) : normal;
}
} // namespace

KORTranslationAcquisition::KORTranslationAcquisition() : KORStateCommand("TransAcq", 0, 1) {}

KORTranslationAcquisition::~KORTranslationAcquisition()
{
  for (KORDialogAgent* agent :
       {static_cast<KORDialogAgent*>(Point1Agent), static_cast<KORDialogAgent*>(Line1Agent),
        static_cast<KORDialogAgent*>(Plane1Agent), static_cast<KORDialogAgent*>(Anywhere1Agent),
        static_cast<KORDialogAgent*>(Point2Agent), static_cast<KORDialogAgent*>(Line2Agent),
        static_cast<KORDialogAgent*>(Plane2Agent), static_cast<KORDialogAgent*>(Anywhere2Agent),
        ManipPanelTransAcqAgent, EndCmdAgent, static_cast<KORDialogAgent*>(Sniffer1Agent),
        static_cast<KORDialogAgent*>(Sniffer2Agent)})
    delete agent;
}

void KORTranslationAcquisition::BuildGraph()
{
  Point1Agent = new KORPathElementAgent("Point1Agent", KORPoint::ClassName(), 0x800800);
  Line1Agent = new KORPathElementAgent("Line1Agent", KORLine::ClassName(), 0x800800);
  Plane1Agent = new KORPathElementAgent("Plane1Agent", KORPlane::ClassName(), 0x800800);
  Anywhere1Agent = new KORPathElementAgent("Anywhere1Agent", nullptr, 0);
  Point2Agent = new KORPathElementAgent("Point2Agent", KORPoint::ClassName(), 0x800800);
  Line2Agent = new KORPathElementAgent("Line2Agent", KORLine::ClassName(), 0x800800);
  Plane2Agent = new KORPathElementAgent("Plane2Agent", KORPlane::ClassName(), 0x800800);
  Anywhere2Agent = new KORPathElementAgent("Anywhere2Agent", nullptr, 0);
  ManipPanelTransAcqAgent = new KORDialogAgent("ManipPanelTransAcqAgent", 0, 3);
  EndCmdAgent = new KORDialogAgent("EndCmdAgent", 0, 3);
  Sniffer1Agent = new KORSnifferAgent("Sniffer1Agent");
  Sniffer2Agent = new KORSnifferAgent("Sniffer2Agent");

  KORDialogState* first = GetInitialState("SelFirstElem");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(Point1Agent), static_cast<KORDialogAgent*>(Line1Agent),
                                static_cast<KORDialogAgent*>(Plane1Agent), static_cast<KORDialogAgent*>(Sniffer1Agent),
                                static_cast<KORDialogAgent*>(Anywhere1Agent), EndCmdAgent})
    first->AddDialogAgent(agent);
  KORDialogState* second = AddDialogState("SelSecondElem");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(Point2Agent), static_cast<KORDialogAgent*>(Line2Agent),
                                static_cast<KORDialogAgent*>(Plane2Agent), static_cast<KORDialogAgent*>(Sniffer2Agent),
                                static_cast<KORDialogAgent*>(Anywhere2Agent), EndCmdAgent})
    second->AddDialogAgent(agent);
  KORDialogState* secondOrDistance = AddDialogState("SelSecondElemOrDist");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(Point2Agent), static_cast<KORDialogAgent*>(Line2Agent),
                                static_cast<KORDialogAgent*>(Plane2Agent), static_cast<KORDialogAgent*>(Sniffer2Agent),
                                static_cast<KORDialogAgent*>(Anywhere2Agent), ManipPanelTransAcqAgent, EndCmdAgent})
    secondOrDistance->AddDialogAgent(agent);

  AddTransition(first, second,
                OrCondition(OrCondition(IsOutputSetCondition(Point1Agent), IsOutputSetCondition(Sniffer1Agent)),
                            Condition(&KORTranslationAcquisition::IsPointPick)),
                Action(&KORTranslationAcquisition::StoreFirstElement));
  AddTransition(first, secondOrDistance,
                OrCondition(OrCondition(IsOutputSetCondition(Line1Agent), IsOutputSetCondition(Plane1Agent)),
                            Condition(&KORTranslationAcquisition::IsCurveOrSurfacePick)),
                Action(&KORTranslationAcquisition::StoreFirstElement));
  AddTransition(second, nullptr, nullptr, Action(&KORTranslationAcquisition::ComputeTranslation));
  AddTransition(secondOrDistance, nullptr, nullptr, Action(&KORTranslationAcquisition::ComputeTranslation));
  KORDialogTransition* end = AddTransition(first, nullptr, IsOutputSetCondition(EndCmdAgent));
  end->AddInitialState(second);
  end->AddInitialState(secondOrDistance);
}

KORStatusChangeRC KORTranslationAcquisition::Activate(KORCommand*, KORNotification*)
{
  if (!_panel)
    return 0;
  _panel->OnAcquisitionActivate(this);
  // Activated again after a pause, the command keeps one subscription.
  if (KOREventSubscriber* distance = _panel->GetDistanceParm())
  {
    RemoveSubscriberCallbacks(distance);
    AddCallback(distance, _panel->GetDistanceChangeEvent(), &KORTranslationAcquisition::AcceptTypedDistance, nullptr);
  }
  return 0;
}

KORStatusChangeRC KORTranslationAcquisition::Cancel(KORCommand*, KORNotification*)
{
  if (!_panel)
    return 0;
  _panel->OnAcquisitionCancel();
  if (KOREventSubscriber* distance = _panel->GetDistanceParm())
    RemoveSubscriberCallbacks(distance);
  return 0;
}

void KORTranslationAcquisition::AcceptTypedDistance(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                    KORCallback)
{
  if (ManipPanelTransAcqAgent)
    ManipPanelTransAcqAgent->Accept(nullptr, 0);
}

const char* KORTranslationAcquisition::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? "KORTranslationAcquisition" : "";
}

bool KORTranslationAcquisition::IsPointPick(void*)
{
  float dimension = 0.f;
  double normal[3], point[3];
  return Anywhere1Agent->IsOutputSet() &&
         KORAcquisitionManipulatorPick(GetLastNotification(), dimension, normal, point) && dimension == 0.f;
}

bool KORTranslationAcquisition::IsCurveOrSurfacePick(void*)
{
  float dimension = 0.f;
  double normal[3], point[3];
  return Anywhere1Agent->IsOutputSet() &&
         KORAcquisitionManipulatorPick(GetLastNotification(), dimension, normal, point) && dimension >= 1.f;
}

bool KORTranslationAcquisition::TakeElement(const StepAgents& iAgents, Element& ioElement)
{
  KORPathElement* path = nullptr;
  KORMathTransformation toModel;
  if (iAgents.line->IsOutputSet() && (path = iAgents.line->GetValue()))
  {
    KORLine_var line(KORAcquisitionLeaf(*path));
    if (!line)
      return false;
    KORAcquisitionModelTransformation(*path, toModel);
    const KORLineTmp view(line, toModel);
    ioElement.line = KORMathLine(view.GetOrigin(), view.GetDirection());
    ioElement.kind = 1;
  }
  else if (iAgents.plane->IsOutputSet() && (path = iAgents.plane->GetValue()))
  {
    KORPlane_var plane(KORAcquisitionLeaf(*path));
    if (!plane)
      return false;
    KORAcquisitionModelTransformation(*path, toModel);
    const KORPlaneTmp view(plane, toModel);
    ioElement.plane = view.GetAxis();
    ioElement.kind = 2;
  }
  else if (iAgents.point->IsOutputSet() && (path = iAgents.point->GetValue()))
  {
    KORPoint_var point(KORAcquisitionLeaf(*path));
    if (!point)
      return false;
    KORAcquisitionModelTransformation(*path, toModel);
    KORMathPoint coordinates;
    point->GetMathPoint(coordinates);
    ioElement.point = toModel * coordinates;
    ioElement.kind = 0;
  }
  else if (iAgents.sniffer->IsOutputSet())
  {
    ioElement.point = iAgents.sniffer->GetAxis().GetOrigin();
    ioElement.kind = 0;
  }
  else if (iAgents.anywhere->IsOutputSet())
  {
    float dimension = 0.f;
    double normal[3] = {};
    double hit[3] = {};
    if (!KORAcquisitionManipulatorPick(GetLastNotification(), dimension, normal, hit))
      return true;
    const KORMathPoint point(hit);
    const int kind = static_cast<int>(dimension);
    if (kind < 1)
    {
      ioElement.point = point;
      ioElement.kind = 0;
    }
    else if (kind == 1)
    {
      ioElement.line = KORMathLine(point, KORTranslationPickDirection(normal));
      ioElement.kind = 1;
    }
    else if (kind == 2)
    {
      ioElement.plane = KORMathPlane(point, KORTranslationPickDirection(normal));
      ioElement.kind = 2;
    }
    else
      ioElement.kind = kind;
  }
  return true;
}

void KORTranslationAcquisition::SetDistanceAccessMode(int iMode)
{
  if (_panel)
    _panel->SetDistanceAccessMode(iMode);
}

bool KORTranslationAcquisition::StoreFirstElement(void*)
{
  if (TakeElement({Line1Agent, Plane1Agent, Point1Agent, Sniffer1Agent, Anywhere1Agent}, _first) && _first.kind > 0)
    SetDistanceAccessMode(3);
  // The step is taken whatever was picked.
  return true;
}

KORMathVector KORTranslationAcquisition::Translation() const
{
  const double distance = _panel ? _panel->GetDistance() : 0.;
  double unused = 0.;
  switch (_first.kind)
  {
  case 0:
  {
    const KORMathPoint& p1 = _first.point;
    switch (_second.kind)
    {
    case 0: return _second.point - p1;
    case 1: return Projection(p1, _second.line, unused) - p1;
    case 2: return Projection(p1, _second.plane) - p1;
    default: return {};
    }
  }
  case 1:
  {
    const KORMathLine& l1 = _first.line;
    switch (_second.kind)
    {
    case 0: return _second.point - Projection(_second.point, l1, unused);
    case 1: return Projection(l1.GetOrigin(), _second.line, unused) - l1.GetOrigin();
    case 2:
      if (!l1.GetDirection().IsOrthogonal(_second.plane.GetNormal()))
        return {};
      return Projection(l1.GetOrigin(), _second.plane) - l1.GetOrigin();
    default: return distance * l1.GetDirection();
    }
  }
  case 2:
  {
    const KORMathPlane& pl1 = _first.plane;
    switch (_second.kind)
    {
    case 0: return _second.point - Projection(_second.point, pl1);
    case 1:
      if (!_second.line.GetDirection().IsOrthogonal(pl1.GetNormal()))
        return {};
      return Projection(pl1.GetOrigin(), _second.line, unused) - pl1.GetOrigin();
    case 2:
      if (!pl1.GetNormal().IsParallel(_second.plane.GetNormal()))
        return {};
      return Projection(pl1.GetOrigin(), _second.plane) - pl1.GetOrigin();
    default: return distance * pl1.GetNormal();
    }
  }
  default: return {};
  }
}

bool KORTranslationAcquisition::ComputeTranslation(void*)
{
  const bool taken = TakeElement({Line2Agent, Plane2Agent, Point2Agent, Sniffer2Agent, Anywhere2Agent}, _second);
  // The distance is typed no more once the command ends, even without a result.
  SetDistanceAccessMode(1);
  if (taken && _panel)
    _panel->SetTranslation3D(Translation());
  return true;
}

KORCommand* fctCreateKORTranslationAcquisition()
{
  return new (std::nothrow) KORTranslationAcquisition;
}
