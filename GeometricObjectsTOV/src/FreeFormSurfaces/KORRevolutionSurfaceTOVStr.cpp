#include "KORRevolutionSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathOutput.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORRawCollint.h"
#include "KORRevolutionSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>

// Copies, moves, links, dump and record of the surface of revolution.

// --- Links -------------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                          KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_data.profile, 0, "Support", oLinks, oTypes, oNames);
}

void KORRevolutionSurfaceTOV::Clear()
{
  SubscribeTo(nullptr, _data.profile, KORFullSubscription);
  _data.profile = nullptr;
  KORSurfaceTOV::Clear();
}

// --- Copies and moves --------------------------------------------------------------------------------

KORITOVObject* KORRevolutionSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORCurve*>(_data.profile ? iManager.ComputeImage(_data.profile) : nullptr);
  KORGeoFactory* target = iManager.GetFactory();
  KORRevolutionSurfaceTOV* copy = KORCurveServices::NewInFactory<KORRevolutionSurfaceTOV>(target);
  try
  {
    copy->SubscribeTo(image, nullptr, KORFullSubscription);
  }
  catch (...)
  {
    KORCurveServices::Discard(target, copy->GetInterface());
    throw;
  }
  copy->_data = _data;
  copy->_data.profile = image;
  copy->ComputeMatrices();
  copy->ComputeRMatrices();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORRevolutionSurfaceTOV::MoveData(KORRevolutionSurfaceTOVData& ioData,
                                       const KORMathTransformation& iTransformation, double iRatio) const
{
  const KORMathPoint origin = iTransformation.Apply(ioData.axis.GetOrigin());
  CheckPoint(origin, 1);
  const KORMathDirection first(iTransformation.Apply(static_cast<const KORMathVector&>(ioData.axis.GetFirstDirection())));
  const KORMathDirection second(
    iTransformation.Apply(static_cast<const KORMathVector&>(ioData.axis.GetSecondDirection())));
  ioData.axis = KORMathAxis(origin, first, second, first ^ second);
  ioData.radius *= iRatio;
  ioData.unit *= iRatio;
}

void KORRevolutionSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORRevolutionSurfaceTOV::Move3D");
  KORCurve* image = nullptr;
  KORMathTransformation1D* mapping = nullptr;
  iManager.ComputeW(_data.profile, image, mapping);
  if (image && image != _data.profile)
    TakeProfile(image);
  if (mapping)
  {
    _data.uScale = mapping->GetMatrix1D() * _data.uScale;
    _data.uShift = mapping->GetMatrix1D() * _data.uShift + mapping->GetVector1D();
  }
  if (!iManager.IsIdentity())
  {
    KORRevolutionSurfaceTOVData data = _data;
    MoveData(data, *transformation, std::fabs(ratio));
    _data = data;
    ComputeMatrices();
    ComputeRMatrices();
  }
  IsModified();
}

KORGeometry* KORRevolutionSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORRevolutionSurfaceTOV::CloneAndMove3D");
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    return iManager.GetFactory()->CreateLinearTransfoSurface(*transformation,
                                                             static_cast<KORSurface*>(GetInterface()));
  KORGeoFactory* target = iManager.GetFactory();
  KORRevolutionSurfaceTOV* copy = KORCurveServices::NewInFactory<KORRevolutionSurfaceTOV>(target);
  try
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* mapping = nullptr;
    iManager.ComputeW(_data.profile, image, mapping);
    KORRevolutionSurfaceTOVData data = _data;
    data.profile = image ? image : _data.profile;
    if (mapping)
    {
      data.uScale = mapping->GetMatrix1D() * data.uScale;
      data.uShift = mapping->GetMatrix1D() * data.uShift + mapping->GetVector1D();
    }
    if (!iManager.IsIdentity())
      MoveData(data, *transformation, std::fabs(ratio));
    copy->SubscribeTo(data.profile, nullptr, KORFullSubscription);
    copy->_data = data;
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(target, copy->GetInterface());
    throw;
  }
  copy->ComputeMatrices();
  copy->ComputeRMatrices();
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORRevolutionSurface*>(copy->GetInterface()));
}

// --- Persistence -------------------------------------------------------------------------------------

long KORRevolutionSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORRevolutionSurfaceTOV)); }

int KORRevolutionSurfaceTOV::GetType() const { return KORRevolutionSurfaceTOVConstants.typeNumber; }

void KORRevolutionSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump RevolutionSurface values : " << KORTOVOutput::endl;
  oOutput << " ------------------------------- " << KORTOVOutput::endl;
  oOutput << " Origin           : " << _data.axis.GetOrigin() << KORTOVOutput::endl;
  oOutput << " First  Direction : " << _data.axis.GetFirstDirection() << KORTOVOutput::endl;
  oOutput << " Second Direction : " << _data.axis.GetSecondDirection() << KORTOVOutput::endl;
  oOutput << " Third  Direction : " << _data.axis.GetThirdDirection() << KORTOVOutput::endl;
  oOutput << " Going From :" << _data.start << " to : " << _data.end << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.unit << KORTOVOutput::endl;
  oOutput << " Medium Radius to Revol Axis is " << _data.radius << KORTOVOutput::endl;
  oOutput << " Scale on U Parameter is " << _data.uScale << KORTOVOutput::endl;
  oOutput << " Shift on U Parameter is " << _data.uShift << KORTOVOutput::endl;
  oOutput << " Refers to Curve " << (_data.profile ? _data.profile->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " from " << _data.uLowArc << "," << _data.uLow << " to " << _data.uHighArc << "," << _data.uHigh
          << KORTOVOutput::endl;
  oOutput << "IndexOffsetU  : " << _data.uIndexOffset << KORTOVOutput::endl;
}

void KORRevolutionSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.profile);
  StreamData(ioStream, _data.axis);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
  ioStream.WriteDouble(_data.uLow);
  ioStream.WriteDouble(_data.uHigh);
  ioStream.WriteLong(_data.uLowArc);
  ioStream.WriteLong(_data.uHighArc);
  ioStream.WriteDouble(_data.radius);
  ioStream.WriteDouble(_data.unit);
  ioStream.WriteDouble(_data.uScale);
  ioStream.WriteDouble(_data.uShift);
  ioStream.WriteLong(_data.uIndexOffset);
}

void KORRevolutionSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links > 0);
  KORITOVObject* object = nullptr;
  ioStream.ReadObject(object);
  ioStream.SkipRemainingLinkedObjectsToRead();
  auto* profile = dynamic_cast<KORCurve*>(object);
  KORTOVRecordValues::Require(profile != nullptr);

  KORRevolutionSurfaceTOVData data;
  data.profile = profile;
  double values[16] = {};
  for (double& value : values)
    ioStream.ReadDouble(value);
  ioStream.ReadLong(data.uLowArc);
  ioStream.ReadLong(data.uHighArc);
  KORTOVRecordValues::RequireFinite({values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                     values[7], values[8], values[9], values[10], values[11], values[12], values[13],
                                     values[14], values[15]});
  const KORMathVector first(values[3], values[4], values[5]);
  const KORMathVector second(values[6], values[7], values[8]);
  const KORMathVector third(values[9], values[10], values[11]);
  for (const KORMathVector& direction : {first, second, third})
    KORTOVRecordValues::RequireLength(direction);
  data.axis = KORMathAxis(KORMathPoint(values[0], values[1], values[2]), first, second, third);
  // The axis normalises what it is given: directions that were unit when written get their bits
  // back, so that a read surface evaluates exactly as the written one.
  const KORMathVector streamed[3] = {first, second, third};
  const KORMathDirection* directions[3] = {&data.axis.GetFirstDirection(), &data.axis.GetSecondDirection(),
                                           &data.axis.GetThirdDirection()};
  for (int k = 0; k < 3; ++k)
    const_cast<KORMathDirection&>(*directions[k]) = KORTOVRecordValues::Direction(streamed[k]);
  data.start = values[12];
  data.end = values[13];
  data.uLow = values[14];
  data.uHigh = values[15];
  // The profile's limits, as the factory takes them from the profile.
  KORTOVRecordValues::RequireWithinModel({data.uLow, data.uHigh});

  bool scaled = false;
  if (ioStream.GetNumberOfBytesToRead() >= 8)
  {
    ioStream.ReadDouble(data.radius);
    KORTOVRecordValues::RequireFinite({data.radius});
    if (data.radius != 0.0)
    {
      ioStream.ReadDouble(data.unit);
      ioStream.ReadDouble(data.uScale);
      ioStream.ReadDouble(data.uShift);
      // What the modeler makes: a positive mean radius and unit, and a mapping of the profile's
      // parameter within the model (a finite but huge scale or shift maps the limits to nothing).
      KORTOVRecordValues::Require(data.radius > 0.0 && data.unit > 0.0);
      KORTOVRecordValues::RequireScales({data.radius, data.unit, data.uScale});
      KORTOVRecordValues::RequireWithinModel({data.uShift});
      scaled = true;
    }
    else if (ioStream.GetNumberOfBytesToRead() >= 24)
    {
      // A radius of 0 stands for "not recorded": the three values behind it are skipped, so that
      // the index offset is read at its place.
      double ignored = 0.0;
      for (int k = 0; k < 3; ++k)
        ioStream.ReadDouble(ignored);
    }
  }
  const bool hasOffset = ioStream.GetNumberOfBytesToRead() >= 4;
  if (hasOffset)
    ioStream.ReadLong(data.uIndexOffset);

  SubscribeTo(profile, _data.profile, KORFullSubscription);
  _data = data;
  if (!scaled)
  {
    _data.unit = 1.0;
    _data.uScale = 1.0;
    _data.uShift = 0.0;
    _data.radius = CalculateRadius();
  }
  if (!hasOffset)
    _data.uIndexOffset = ProfileIndexOffset();
  ComputeMatrices();
  ComputeRMatrices();
  // The angles are bounded as the setters bound them (a stream gave [5.5e303, 1]).
  KORTOVRecordValues::RequireWithinModel({_data.start * _matrices.a, _data.end * _matrices.a});
}
