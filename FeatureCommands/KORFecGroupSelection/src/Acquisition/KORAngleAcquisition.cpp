#include "KORAngleAcquisition.h"

#include "KORAcquisitionModelFrame.h"
#include "KORAcquisitionPanel.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDialogTransition.h"
#include "KORDictionary.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORPathElementAgent.h"
#include "KORPlane.h"

#include <new>

namespace
{
// The command's class, entered in the dictionary when the library loads.
struct KORAngleAcquisitionRegistration
{
  KORAngleAcquisitionRegistration()
  {
    fct_RetrieveMetaObject("KORAngleAcquisition", 1, nullptr, "KORNull", "FeatureCommands");
  }
};
const KORAngleAcquisitionRegistration AngleAcquisitionRegistration;
} // namespace

KORAngleAcquisition::KORAngleAcquisition() : KORStateCommand("AngleAcq", 0, 1) {}

KORAngleAcquisition::~KORAngleAcquisition()
{
  delete Line1Agent;
  delete Plane1Agent;
  delete Anywhere1Agent;
  delete Line2Agent;
  delete Plane2Agent;
  delete Anywhere2Agent;
  delete EndCmdAgent;
}

void KORAngleAcquisition::BuildGraph()
{
  Line1Agent = new KORPathElementAgent("Line1Agent", KORLine::ClassName(), 0x800800);
  Plane1Agent = new KORPathElementAgent("Plane1Agent", KORPlane::ClassName(), 0x800800);
  Anywhere1Agent = new KORPathElementAgent("Anywhere1Agent", nullptr, 0);
  Line2Agent = new KORPathElementAgent("Line2Agent", KORLine::ClassName(), 0x800800);
  Plane2Agent = new KORPathElementAgent("Plane2Agent", KORPlane::ClassName(), 0x800800);
  Anywhere2Agent = new KORPathElementAgent("Anywhere2Agent", nullptr, 0);
  EndCmdAgent = new KORDialogAgent("EndCmdAgent", 0, 3);

  KORDialogState* first = GetInitialState("SelFirstAxis");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(Line1Agent), static_cast<KORDialogAgent*>(Plane1Agent),
                                static_cast<KORDialogAgent*>(Anywhere1Agent), EndCmdAgent})
    first->AddDialogAgent(agent);
  KORDialogState* second = AddDialogState("SelSecondAxis");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(Line2Agent), static_cast<KORDialogAgent*>(Plane2Agent),
                                static_cast<KORDialogAgent*>(Anywhere2Agent), EndCmdAgent})
    second->AddDialogAgent(agent);

  AddTransition(first, second,
                OrCondition(OrCondition(IsOutputSetCondition(Line1Agent), IsOutputSetCondition(Plane1Agent)),
                            IsOutputSetCondition(Anywhere1Agent)),
                Action(&KORAngleAcquisition::StoreFirstAxis));
  AddTransition(second, nullptr,
                OrCondition(OrCondition(IsOutputSetCondition(Line2Agent), IsOutputSetCondition(Plane2Agent)),
                            IsOutputSetCondition(Anywhere2Agent)),
                Action(&KORAngleAcquisition::ComputeAxisAngle));
  KORDialogTransition* end = AddTransition(first, nullptr, IsOutputSetCondition(EndCmdAgent));
  end->AddInitialState(second);
}

KORStatusChangeRC KORAngleAcquisition::Activate(KORCommand*, KORNotification*)
{
  if (_panel)
    _panel->OnAcquisitionActivate(this);
  return 0;
}

KORStatusChangeRC KORAngleAcquisition::Cancel(KORCommand*, KORNotification*)
{
  if (_panel)
    _panel->OnAcquisitionCancel();
  return 0;
}

void KORAngleAcquisition::EndAcquisition()
{
  _panel = nullptr;
  if (EndCmdAgent)
    EndCmdAgent->Accept(nullptr, 0);
  else
    RequestDelayedDestruction(); // not started yet: there is no graph to end
}

const char* KORAngleAcquisition::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? "KORAngleAcquisition" : "";
}

bool KORAngleAcquisition::SelectionDirection(KORPathElementAgent* iLine, KORPathElementAgent* iPlane,
                                             KORPathElementAgent* iAnywhere, KORMathVector& oDirection)
{
  oDirection = KORMathVector(1., 0., 0.);
  KORPathElement* path = nullptr;
  if (iLine->IsOutputSet() && (path = iLine->GetValue()))
  {
    KORLine_var line(KORAcquisitionLeaf(*path));
    if (!line)
      return false;
    KORMathDirection direction;
    line->GetDirection(direction);
    oDirection = direction;
  }
  else if (iPlane->IsOutputSet() && (path = iPlane->GetValue()))
  {
    KORPlane_var plane(KORAcquisitionLeaf(*path));
    if (!plane)
      return false;
    KORMathPoint point;
    KORMathVector normal;
    plane->GetNormal(point, normal);
    oDirection = normal;
  }
  else if (iAnywhere->IsOutputSet())
  {
    float dimension = 0.f;
    double normal[3] = {};
    double point[3] = {};
    if (KORAcquisitionManipulatorPick(GetLastNotification(), dimension, normal, point))
      oDirection = KORMathVector(normal);
  }
  if (path)
  {
    KORMathTransformation toModel;
    KORAcquisitionModelTransformation(*path, toModel);
    oDirection = KORMathDirection(toModel * oDirection);
  }
  return true;
}

bool KORAngleAcquisition::StoreFirstAxis(void*)
{
  KORMathVector direction;
  if (SelectionDirection(Line1Agent, Plane1Agent, Anywhere1Agent, direction))
    _firstAxis = direction;
  // The step is taken whatever was picked: the command goes on to the second axis.
  return true;
}

bool KORAngleAcquisition::ComputeAxisAngle(void*)
{
  KORMathVector second;
  if (!SelectionDirection(Line2Agent, Plane2Agent, Anywhere2Agent, second))
    return true;
  // Measured about their own cross product, the angle is the unsigned one, 0 to pi (0 or pi for
  // parallel directions).
  const KORMathVector normal = _firstAxis ^ second;
  const double angle = _firstAxis.GetAngleTo(second, normal);
  if (_panel)
    _panel->SetAngle(angle);
  return true;
}

KORCommand* fctCreateKORAngleAcquisition()
{
  return new (std::nothrow) KORAngleAcquisition;
}
