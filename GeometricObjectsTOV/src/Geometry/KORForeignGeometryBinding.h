#ifndef KORForeignGeometryBinding_h
#define KORForeignGeometryBinding_h

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORError.h"
#include "KORForeignGeometryData.h"
#include "KORGeometry.h"
#include "KORTOVObject.h"

#include <memory>

class KORListPtrKORITOVObject;
class KORListValKORString;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVStream;

// What the foreign curve and the foreign surface do alike with their data (Data): an attribute of
// the object that declares the object its owner, found again by its identifier after a reading.
class KORForeignGeometryBinding
{
public:
  // The data held, or else the owner's attribute of that identifier (kept in ioData, and told its owner).
  template <class Data>
  static Data* Find(const KORTOVObject& iOwner, Data*& ioData, const KORTOVAttrId* iAttrId)
  {
    if (ioData || !iAttrId)
      return ioData;
    if (auto* data = dynamic_cast<Data*>(iOwner.GetAttribute(iAttrId)))
    {
      ioData = data;
      data->SetOwningObject(dynamic_cast<KORGeometry*>(iOwner.GetInterface()));
    }
    return ioData;
  }

  // Binds iData (null: none), releasing the previous data. The previous data of an object read back
  // is found by its identifier; left attached, it would be the data found again after the next
  // reading.
  template <class Data>
  static void Bind(KORTOVObject& ioOwner, Data*& ioData, const KORTOVAttrId*& ioAttrId, Data* iData)
  {
    if (Data* previous = Find(ioOwner, ioData, ioAttrId); previous && previous != iData)
      ioOwner.ReleaseAttribute(previous);
    ioData = iData;
    if (!iData)
      return;
    ioOwner.PutAttribute(iData);
    iData->SetOwningObject(dynamic_cast<KORGeometry*>(ioOwner.GetInterface()));
    ioAttrId = iData->GetTOVAttrId();
  }

  // For a destructor: releases the data found, if any, and forgets it. A data that cannot be found
  // any more is simply not released; nothing leaves (iClassName names the object in the message).
  template <class Data>
  static void Unbind(KORTOVObject& ioOwner, Data*& ioData, const KORTOVAttrId*& ioAttrId,
                     const char* iClassName) noexcept
  {
    try
    {
      if (Data* data = Find(ioOwner, ioData, ioAttrId))
        ioOwner.ReleaseAttribute(data);
    }
    catch (const KORError&)
    {
    }
    catch (...)
    {
      ReportUnreleased(iClassName);
    }
    ioData = nullptr;
    ioAttrId = nullptr;
  }

  // A new Impl in the manager's factory holding a clone of iData.
  template <class Impl, class Data>
  static KORITOVObject* Clone(const Data& iData, KORCloneManager& iManager)
  {
    std::unique_ptr<KORForeignGeometryData> cloned(iData.Clone(iManager));
    auto* data = dynamic_cast<Data*>(cloned.get());
    Impl* copy = KORCurveServices::NewInFactory<Impl>(iManager.GetFactory());
    // From here the copy holds the data.
    copy->Set(data);
    if (data)
      cloned.release();
    return dynamic_cast<KORITOVObject*>(copy->GetInterface());
  }

  // The links of the data (none without data), each of type 2 named "Support".
  static void GetLinks(const KORForeignGeometryData* iData, KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes,
                       KORListValKORString* oNames);

  // The record: no linked object, then 0 when there is neither data nor identifier, else 1 and the
  // class and domain names of the identifier (input error "GeoObInInvalidPointer" when the data has
  // none). An object read back keeps its identifier until the data is used: it is written all the
  // same, so that the data is found again after the next reading.
  static void Stream(KORTOVStream& ioStream, bool iHasData, const KORTOVAttrId* iAttrId);
  // The identifier of a record, null for 0; internal error "GeoObIntBindingFailed" when no identifier
  // of those names is known.
  static const KORTOVAttrId* UnStream(KORTOVStream& ioStream);

private:
  static void ReportUnreleased(const char* iClassName) noexcept;
};

#endif
