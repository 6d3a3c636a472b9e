#include "KORBodyHLRPlaneView.h"

#include "KORCrvParam.h"
#include "KORHLRComputer.h"
#include "KORHLRDiscretizer.h"
#include "KORHLRInputError.h"
#include "KORHLRInternalError.h"
#include "KORHLROutput.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

namespace
{
KORMathPoint HLRViewPoint(const std::array<float, 3>& iPoint) { return KORMathPoint(iPoint[0], iPoint[1], iPoint[2]); }

// The visible segments of the body the result is positioned on, one two-point polyline each.
void HLROutputSegments(const KORHLRResult& iResult, int iRepresentation, KORHLROutput& ioOutput)
{
  for (long group = 0; group < iResult.GetNumberOfGroups(); ++group)
    for (long segment = 0; segment < iResult.GetNumberOfSegments(group); ++segment)
    {
      double points[6];
      iResult.GetSegment(group, segment, points);
      float floats[6];
      for (int k = 0; k < 6; ++k)
        floats[k] = static_cast<float>(points[k]);
      ioOutput.AddPolyline(iRepresentation, 2, floats);
    }
}

// The visible parts of the curves of the body the result is positioned on, each discretised into one
// polyline.
void HLROutputCurves(const KORHLRResult& iResult, KORHLRDiscretizer& ioDiscretizer, int iRepresentation,
                     KORHLROutput& ioOutput)
{
  KORCrvParam start, end;
  for (long curve = 0; curve < iResult.GetNumberOfCurves(); ++curve)
    for (long part = 0; part < iResult.GetNumberOfParts(curve); ++part)
    {
      if (iResult.IsPartHidden(curve, part))
        continue;
      iResult.GetPartParameters(curve, part, start, end);
      const long count = ioDiscretizer.Discretize(iResult.GetCurve(curve), start, end);
      if (count > 0)
        ioOutput.AddPolyline(iRepresentation, static_cast<int>(count), ioDiscretizer.GetFloatPoints());
    }
}
} // namespace

KORBodyHLRPlaneView::KORBodyHLRPlaneView() = default;

KORBodyHLRPlaneView::~KORBodyHLRPlaneView() = default;

void KORBodyHLRPlaneView::ComputeHiddenLines()
{
  const std::vector<Representation>& representations = GetRepresentations();
  if (!_computer)
    _computer = std::make_unique<KORHLRComputer>();
  else
    _computer->Reset();
  _bodyIdentifiers.assign(representations.size(), 0);
  for (size_t i = 0; i < representations.size(); ++i)
    if (KORBaseUnknown* object = representations[i].GetIdentificator()->GetId())
      _bodyIdentifiers[i] = _computer->AddBody(object, KORMathTransformation(representations[i].placement.data()));
  _computer->SetCurveForm(_curveForm);
  _computer->SetViewParameters(HLRViewPoint(GetEyePoint()), HLRViewPoint(GetTargetPoint()), GetProjectionFlag() ? 1 : 0);
  _computer->Compute();

  KORHLROutput* output = GetOutput();
  if (!output)
    return;
  KORHLRResult* result = _computer->GetResult();
  const std::unique_ptr<KORHLRDiscretizer> discretizer(_computer->CreateDiscretizer());
  output->SetRepresentations(*this);
  for (size_t i = 0; i < representations.size(); ++i)
  {
    if (!_bodyIdentifiers[i])
      continue;
    const int index = static_cast<int>(i);
    try
    {
      result->Position(_bodyIdentifiers[i]);
    }
    catch (const KORHLRInputError&)
    {
      output->AddFailure(index);
      continue;
    }
    catch (const KORHLRInternalError&)
    {
      output->AddFailure(index);
      continue;
    }
    if (result->HoldsCurves())
      HLROutputCurves(*result, *discretizer, index, *output);
    else
      HLROutputSegments(*result, index, *output);
  }
}
