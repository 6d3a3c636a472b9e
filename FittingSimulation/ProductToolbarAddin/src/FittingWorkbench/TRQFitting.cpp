#include "TRQFitting.h"

#include "KORFittingHeader.h"
#include "KORIPRDWorkshopConfiguration.h"
#include "KORISelectMove3D.h"
#include "KORITRQFittingAddin.h"
#include "KORWorkshopElement.h"
#include "TIE_KORIPRDWorkshopConfiguration.h"

#include <memory>

KORImplementClass(TRQFitting, Implementation, KORBaseUnknown, FittingSimulation)
KORImplementTIE(KORIPRDWorkshopConfiguration, TRQFitting)

extern "C" KORBaseUnknown* fctCreateTRQFitting() { return new TRQFitting(); }

namespace
{
using Kind = KORWorkshopElement::Kind;

struct Starter
{
  const char* name;
  const char* header;
};

std::unique_ptr<KORWorkshopElement> NewElement(Kind iKind, const char* iName)
{
  return std::make_unique<KORWorkshopElement>(iKind, iName, 1);
}

// A toolbar with its view and its starters in order.
std::unique_ptr<KORWorkshopElement> NewToolbar(const char* iName, int iView, std::initializer_list<Starter> iStarters)
{
  auto toolbar = NewElement(Kind::Toolbar, iName);
  toolbar->AddView(0, iView);
  KORWorkshopElement* last = nullptr;
  for (const Starter& starter : iStarters)
  {
    auto element = NewElement(Kind::Starter, starter.name);
    element->SetCommand(starter.header, 0);
    last = last ? last->SetNext(std::move(element)) : toolbar->SetChild(std::move(element));
  }
  return toolbar;
}

// Appends to the chain that ends at ioLast and answers the new end.
KORWorkshopElement* Chain(KORWorkshopElement* ioParent, KORWorkshopElement* ioLast, std::unique_ptr<KORWorkshopElement> iNext)
{
  return ioLast ? ioLast->SetNext(std::move(iNext)) : ioParent->SetChild(std::move(iNext));
}

std::unique_ptr<KORWorkshopElement> NewInsertMenu()
{
  auto insert = NewElement(Kind::Container, "INSERT");
  const Starter entries[] = {{"SeparLink1", nullptr},
                             {"ADDMOVE", "SimulationMove"},
                             {"ADDEXPERIMENT", "SimulationExperiment"},
                             {"ADDCLASH", "SpaceClash"},
                             {"ADDDISTANCE", "SpaceMeasure"},
                             {"ADDGROUP", "KORWayfareGroup"},
                             {"SeparLink3", nullptr}};
  KORWorkshopElement* last = nullptr;
  for (const Starter& entry : entries)
  {
    auto element = NewElement(entry.header ? Kind::Starter : Kind::Separator, entry.name);
    if (entry.header)
      element->SetCommand(entry.header, 0);
    element->SetAnchorName("ADDPRODUCT");
    last = Chain(insert.get(), last, std::move(element));
  }
  return insert;
}

std::unique_ptr<KORWorkshopElement> NewAnalyzeMenu()
{
  auto analyze = NewElement(Kind::Container, "ANALYZE");
  analyze->SetCustomerName("QVXANALYZE");
  analyze->SetAnchorName("WINDOW");
  auto message = NewElement(Kind::Starter, "MESSAGE");
  message->SetCommand("KORNavigMessage", 0);
  auto selection = NewElement(Kind::Starter, "TRQNavigatorSelection");
  selection->SetCommand("KORWayfareCurSelection", 0);
  analyze->SetChild(std::move(message))->SetNext(std::move(selection));
  return analyze;
}
} // namespace

void TRQFitting::CreateCommands()
{
  new KORFittingHeader(0, "SimulationMove", "KORFittingSimulation", "KORSiFiShuttleCommand", nullptr);
  new KORFittingHeader(1, "SimulationExplode", "KORFitExplode", "KORSiFiExplodeCommand", nullptr);
  auto* swept = new KORFittingHeader(0, "SweptVol", "Spacewise", "KORZUBSweptVolumeCommand", nullptr);
  swept->SetRepeatability(0);
}

KORWorkshopElement* TRQFitting::CreateWorkbench()
{
  auto workbench = NewElement(Kind::Workbench, "TRQFitting");
  KORWorkshopElement* toolbar = workbench->SetChild(NewToolbar(
    "TRQViewingToolBar", 1,
    {{"TRQNavigatorLookAt", "LookAt"}, {"TRQNavigatorPreviewStep", "PreviousView"}, {"TRQNavigatorNextStep", "NextView"},
     {"TRQNavigatorMagnifier", "Magnifier"}, {"TRQNavigatorDepthEffect", "DepthEffect"},
     {"TRQNavigatorGround", "Ground"}, {"TRQNavigatorLighting", "Lighting"}}));
  toolbar = toolbar->SetNext(NewToolbar(
    "TRQMeasureToolBar", 1,
    {{"TRQFittingMeasureBetween", "SpaceMeasureBetween"}, {"TRQFittingMeasureItem", "SpaceMeasureEdge"}}));
  toolbar = toolbar->SetNext(NewToolbar("TRQFittingToolBar", 3,
                                        {{"WayfareMove", "SimulationMove"},
                                         {"WayfareExperiment", "SimulationExperiment"},
                                         {"WayfareCompile", "SimulationCompile"},
                                         {"WayfareReplay", "SimulationReplay"},
                                         {"WayfareSwept", "ZUBSweptVol"},
                                         {"WayfareExplode", "SimulationExplode"},
                                         {"TRQNavigatorCurSelection", "KORWayfareCurSelection"}}));
  toolbar->SetNext(
    NewToolbar("TRQCheckForFittingToolBar", 3, {{"WayfareClash", "SpaceClash"}, {"WayfareMeasure", "SpaceMeasure"}}));

  KORWorkshopElement* menu = workbench->SetMenu(NewElement(Kind::Container, "NavMenu"));
  menu->SetChild(NewInsertMenu())->SetNext(NewAnalyzeMenu());
  return workbench.release();
}

const char* TRQFitting::GetAddinInterface() { return KORITRQFittingAddin::ClassName(); }

void TRQFitting::GetCustomInterfaces(std::vector<IID>* ioIdentifiers)
{
  if (ioIdentifiers)
    ioIdentifiers->push_back(KORISelectMove3D::ClassId());
}
