#include "KORPCurveEquationTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORMathFunctionX.h"
#include "KORMathTransformation2D.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <utility>

// Dump, record, size and copies of the p-curve given by equations.

long KORPCurveEquationTOV::GetSize() const
{
  long size = static_cast<long>(sizeof(KORPCurveEquationTOV));
  for (int c = 0; c < 2; ++c)
    if (const KORMathFunctionX* function = InUse(c))
      size += function->GetSize();
  return size;
}

KORITOVObject* KORPCurveEquationTOV::Clone(KORCloneManager& iManager) const
{
  auto* supportImage = _support ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_support)) : nullptr;
  KORPCurveEquationTOV* copy = KORCurveServices::NewInFactory<KORPCurveEquationTOV>(iManager.GetFactory());
  try
  {
    // The copy evaluates what this curve evaluates, without a transformation of its own.
    for (int c = 0; c < 2; ++c)
      if (const KORMathFunctionX* function = InUse(c))
        copy->_given[c].reset(function->DeepDuplicate());
    copy->_start = _start;
    copy->_end = _end;
    copy->_maxStart = _maxStart;
    copy->_maxEnd = _maxEnd;
    copy->SubscribeTo(supportImage, nullptr, KORFullSubscription);
    copy->_support = supportImage;
  }
  catch (...)
  {
    KORCurveServices::Discard(iManager.GetFactory(), copy->GetInterface());
    throw;
  }
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORPCurveEquationTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_support);
  ioStream.WriteDouble(_start);
  ioStream.WriteDouble(_end);
  ioStream.WriteDouble(_maxStart);
  ioStream.WriteDouble(_maxEnd);
  StreamData(ioStream, InUse(0));
  StreamData(ioStream, InUse(1));
}

void KORPCurveEquationTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links >= 1);
  KORSurface* support = nullptr;
  UnStreamData(ioStream, support, KORFullSubscription);
  // Held at once, so that a refused record gives the support up with the object.
  _support = support;
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::Require(support != nullptr);

  double limits[4] = {};
  for (double& value : limits)
    ioStream.ReadDouble(value);
  KORTOVRecordValues::RequireWithinModel({limits[0], limits[1], limits[2], limits[3]});
  KORTOVRecordValues::Require(limits[0] < limits[1] && limits[2] < limits[3]);
  std::unique_ptr<KORMathFunctionX> functions[2];
  for (std::unique_ptr<KORMathFunctionX>& function : functions)
  {
    KORMathFunctionX* read = nullptr;
    UnStreamData(ioStream, read);
    function.reset(read);
    KORTOVRecordValues::Require(read != nullptr);
  }
  Install(std::move(functions[0]), std::move(functions[1]));
  _start = limits[0];
  _end = limits[1];
  _maxStart = limits[2];
  _maxEnd = limits[3];
}

void KORPCurveEquationTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PCurveEquation values :" << "\n";
  oOutput << " ______________________" << "\n";
  oOutput << " Limits going from " << _start << " to " << _end << "\n";
  oOutput << " MaxLimits going from " << _maxStart << " to " << _maxEnd << "\n";
  const KORTOVObject* support = _support ? GetImpl(_support) : nullptr;
  oOutput << " Support is " << (support ? support->IsA() : "") << " " << (support ? support->GetPersistentTag() : 0UL)
          << "\n";
}
