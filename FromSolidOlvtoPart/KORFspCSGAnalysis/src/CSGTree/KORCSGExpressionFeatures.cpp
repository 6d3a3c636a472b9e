#include "KORCSGExpression.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIConvertEntity.h"
#include "KORIDescendants.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIMove.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtContainer.h"
#include "KORIPrtManagement.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPlane.h"
#include "KORListPtrKORFormat.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

// The features a node makes of legacy elements outside its own kind: the plane of a legacy plane and
// the datum pasted from a legacy element.

KORISpecObject_var KORCSGExpression::CreatePlanSpec(double* iData, int iFromParameters, double* iTransformation,
                                                    int iTransform)
{
  KORCSGSolid* solid = GetSolid();
  const std::unique_ptr<double[]> frame(KORCSGComputePlane(iData, iFromParameters, iTransformation, iTransform));
  const double origin[3] = {frame[0], frame[3], frame[6]};
  const double first[3] = {frame[1], frame[4], frame[7]};
  const double second[3] = {frame[2], frame[5], frame[8]};
  if (CSGTraceOn)
    CSGTrace.TraPrint("CreatePlanSpec origin %g %g %g\n", origin[0], origin[1], origin[2]);
  KORIQEFFactory_var factory = solid->GetWF3DFactory();
  if (!factory)
    KORCSGRaiseImpossible();
  KORIQEFPlane* plane = factory->AddNewPlane(origin, first, second);
  KORISpecObject_var answer(plane);
  if (plane)
    plane->Release();
  return answer;
}

namespace
{
// An interface of an object, as a new reference released with the holder.
template <class Itf>
struct KORCSGQueried
{
  explicit KORCSGQueried(KORBaseUnknown* iObject)
  {
    if (iObject && FAILED(iObject->QueryInterface(Itf::ClassId(), reinterpret_cast<void**>(&pointer))))
      pointer = nullptr;
  }
  KORCSGQueried(const KORCSGQueried&) = delete;
  KORCSGQueried& operator=(const KORCSGQueried&) = delete;
  ~KORCSGQueried()
  {
    if (pointer)
      pointer->Release();
  }
  Itf* operator->() const { return pointer; }
  explicit operator bool() const { return pointer != nullptr; }
  Itf* pointer = nullptr;
};

int KORCSGFailureCount(KORBaseUnknown* iPart, KORBaseUnknown* iContainer)
{
  KORCSGQueried<KORIMfSynchroFailureReportMng> report(iPart);
  if (report)
    return report->GetMessageCount();
  KORCSGQueried<KORIMfSynchroFailureReportMng> containerReport(iContainer);
  return containerReport ? containerReport->GetMessageCount() : 0;
}
} // namespace

KORISpecObject_var KORCSGExpression::CreateDatum(int iElement)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGExpression::CreateDatum %s\n", GetId().ConvertToChar());
  KORCSGSolid* solid = nullptr;
  try
  {
    solid = GetSolid();
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
    KORIPrtContainer_var partContainer = solid->GetPrtContainer();
    if (!partContainer)
      KORCSGRaiseImpossible();
    KORISpecObject* part = partContainer->GetPart();
    KORISpecObject_var toolBefore(partContainer->GetCurrentTool());
    KORCSGQueried<KORIContainer> target(partContainer);

    const KORFormat* registered = KORFormat::GetRegisteredFormat("KORVA_SPEC");
    if (!registered)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("No KORVA_SPEC format in the container\n");
      return KORISpecObject_var();
    }
    KORBaseUnknown* bound = KORVABindInterface(iElement, IID_KORIConvertEntity, 1);
    KORCSGQueried<KORIConvertEntity> convert(bound);
    if (bound)
      bound->Release();
    if (!convert)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("Element %d does not convert itself\n", iElement);
      return KORISpecObject_var();
    }
    const int failuresBefore = KORCSGFailureCount(part, partContainer);
    KORFormat format(registered->GetName());
    KORListPtrKORFormat formats;
    formats.Append(&format);
    const KORListValKORBaseUnknown_var made = convert->ConvertEntity(&formats, target.pointer);
    if (KORCSGFailureCount(part, partContainer) > failuresBefore)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("Datum partially transferred\n");
      KORCSGRaiseImpossible();
    }
    if (made.Size() == 0)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("Nothing pasted for %d\n", iElement);
      return KORISpecObject_var();
    }
    KORISpecObject_var datum(made[1]);
    KORISpecObject_var answer = datum;

    KORISpecObject_var rightTool(partContainer->GetCurrentTool());
    KORCSGQueried<KORIPrtManagement> management(partContainer);
    if (management && toolBefore)
      management->SetCurrentTool(toolBefore);
    KORISpecObject_var leftTool(partContainer->GetCurrentTool());
    KORCSGQueried<KORIDescendants> descendants(leftTool);
    const int children = descendants ? descendants->GetNumberOfChildren() : 0;
    SetCurrentModelOnNuv(&model);
    int type = 0, subtype = 0;
    lectyp(iElement, type, subtype);
    if ((type == 254 || type == 7) && children == 0 && rightTool && leftTool && rightTool != leftTool)
    {
      KORCSGQueried<KORIPrtBooleanFactory> booleans(partContainer);
      if (booleans)
        if (KORISpecObject* assembled = booleans->CreateAssemble(rightTool, leftTool))
        {
          answer = KORISpecObject_var(assembled);
          assembled->Release();
        }
    }
    if (solid->IsOpaque())
    {
      KORCSGQueried<KORIMeshGraphicProperties> graphics(datum ? partContainer->GetFather(datum) : nullptr);
      if (graphics)
      {
        int red = 0, green = 0, blue = 0;
        solid->GetSolidColor(red, green, blue);
        graphics->SetColor(red, green, blue);
      }
      else if (CSGTraceOn)
        CSGTrace.TraPrint("Datum without father\n");
    }
    return answer;
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("CreateDatum error %s\n", error.GetNLSMessage().c_str());
    if (solid)
      solid->PutError(KORUnicodeString(error.GetNLSMessage()));
    return KORISpecObject_var();
  }
}

KORISpecObject_var KORCSGExpression::CreateDatum(int iElement, int iTransform, const double* iTransformation)
{
  KORCSGSolid* solid = GetSolid();
  KORIPrtContainer_var partContainer = solid->GetPrtContainer();
  KORISpecObject_var saved(partContainer ? partContainer->GetCurrentTool() : nullptr);
  KORISpecObject_var datum = CreateDatum(iElement);
  KORCSGQueried<KORIPrtManagement> management(partContainer);
  if (management && saved)
    management->SetCurrentTool(saved);
  if (!datum)
  {
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
    std::array<char, 128> text{};
    int length = 0, code = 0;
    lecide(iElement, text.data(), static_cast<int>(text.size()), length, code);
    const std::string id = code == 0 && length > 0 ? std::string(text.data(), static_cast<size_t>(length)) : "";
    solid->PutError(KORUnicodeString(id + " : Olv topology corrupted "));
    if (CSGTraceOn)
      CSGTrace.TraPrint("%s : Olv topology corrupted\n", id.c_str());
    return datum;
  }
  if (iTransform)
  {
    KORCSGQueried<KORIMove> move(datum);
    if (!move || !iTransformation)
      KORCSGRaiseImpossible();
    for (int i = 0; i < 12; ++i)
      if (!std::isfinite(iTransformation[i]))
        KORCSGRaiseImpossible();
    if (!move->Move(KORMathTransformation(iTransformation)))
      KORCSGRaiseImpossible();
  }
  return datum;
}
