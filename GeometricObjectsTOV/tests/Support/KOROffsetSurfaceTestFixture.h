#ifndef KOROffsetSurfaceTestFixture_h
#define KOROffsetSurfaceTestFixture_h

#include "KORTransformedSurfaceTestFixture.h"

#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORSphere.h"

#include <cmath>
#include <cstring>

// Bases of the offset tests and what their offsets must be.
class KOROffsetSurfaceTest : public KORTransformedSurfaceTest
{
protected:
  // The point at distance iOffset from the curved surface z = 0.1 u^2 + 0.2 u v - 0.05 v^2 (x = u,
  // y = v) along its unit normal (-z_u, -z_v, 1) / |.|.
  static KORMathPoint CurvedOffsetPoint(double iU, double iV, double iOffset)
  {
    const double zu = 0.2 * iU + 0.2 * iV;
    const double zv = 0.2 * iU - 0.1 * iV;
    const KORMathVector normal(-zu, -zv, 1.0);
    const KORMathPoint base(iU, iV, 0.1 * iU * iU + 0.2 * iU * iV - 0.05 * iV * iV);
    return base + (iOffset / normal.Norm()) * normal;
  }

  // A whole sphere of radius 2 about kOffsetCentre (u = 2 longitude, v = 2 latitude).
  KORSphere* Sphere(KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())->CreateSphere(KORMathAxis(Centre(), KORMathVector(1.0, 0.0, 0.0),
                                                                       KORMathVector(0.0, 1.0, 0.0),
                                                                       KORMathVector(0.0, 0.0, 1.0)),
                                                           2.0, 0.0, 2.0 * KORPI, -KORPIBY2, KORPIBY2);
  }
  static KORMathPoint Centre() { return KORMathPoint(1.0, -2.0, 0.5); }

  // The record of the object of tag iTag resized by iDelta bytes at its end (bytes cut, or iAdded
  // appended), the lengths of the record and of the objects section following.
  static KORTOVBytes ResizedRecord(const KORTOVBytes& iBytes, unsigned long iTag, long iDelta,
                                   const KORTOVBytes& iAdded = {})
  {
    const KORTOVStreamLayout layout(iBytes);
    KORTOVBytes bytes = iBytes;
    for (unsigned long header : layout.records)
    {
      if (KORTOVReadU32(bytes, header) != iTag)
        continue;
      const uint32_t length = KORTOVReadU32(bytes, header + 12);
      const auto end = static_cast<long>(header + 21 + length);
      if (iDelta < 0)
        bytes.erase(bytes.begin() + end + iDelta, bytes.begin() + end);
      else
        bytes.insert(bytes.begin() + end, iAdded.begin(), iAdded.end());
      KORTOVPatchU32(bytes, header + 12, static_cast<uint32_t>(static_cast<long>(length) + iDelta));
      KORTOVPatchU32(bytes, layout.container + 8,
                     static_cast<uint32_t>(static_cast<long>(KORTOVReadU32(bytes, layout.container + 8)) + iDelta));
    }
    return bytes;
  }

  // The start of the data of the record of tag iTag (after its header), 0 when none.
  static unsigned long RecordData(const KORTOVBytes& iBytes, unsigned long iTag)
  {
    const KORTOVStreamLayout layout(iBytes);
    for (unsigned long header : layout.records)
      if (KORTOVReadU32(iBytes, header) == iTag)
        return header + 21;
    return 0;
  }

  static double DoubleAt(const KORTOVBytes& iBytes, unsigned long iAt)
  {
    double value = 0.0;
    std::memcpy(&value, &iBytes[iAt], 8);
    return value;
  }

  static unsigned long TagOf(const KORBaseUnknown* iObject)
  {
    return KORTOVObject::GetImpl(iObject)->GetPersistentTag();
  }
};

#endif
