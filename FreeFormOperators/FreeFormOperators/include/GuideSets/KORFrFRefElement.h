#ifndef KORFrFRefElement_h
#define KORFrFRefElement_h

class KORGeoFactory;
class KORGeometry;
class KORMathPoint;
class KORMathVector;

// A reference surface that sweep constraints measure angles against: it answers the surface normal at
// the surface point nearest any point. Queries keep a search state, so an element serves one thread.
class KORFrFRefElement
{
public:
  virtual ~KORFrFRefElement() = default;

  // The unit normal of the surface at the point nearest iPoint.
  virtual void EvalNormal(const KORMathPoint& iPoint, KORMathVector& oNormal) = 0;
  virtual const KORGeometry* GetGeometry() const = 0;

protected:
  KORFrFRefElement() = default;
  KORFrFRefElement(const KORFrFRefElement&) = default;
  KORFrFRefElement& operator=(const KORFrFRefElement&) = default;
};

// A reference element on a surface (borrowed); a geometry that is no surface raises 0x20002.
KORFrFRefElement* CreateGeomRefElement(KORGeoFactory* iFactory, const KORGeometry* iGeometry);
// Deletes an element and nulls the pointer.
void Remove(KORFrFRefElement*& ioElement);

#endif
