#ifndef KORFrFSetOfGuides_h
#define KORFrFSetOfGuides_h

class KORCurve;
class KORFrFCompositeCurve;
class KORGeometry;
class KORListPtrKORFrFCompositeCurve;
class KORListPtrKORGeometry;

// The curves a sweep follows: limit guides, middle guides (composite curves) and functional guides (any
// geometry, never owned). Indices count from 0; a getter answers null outside its list.
class KORFrFSetOfGuides
{
public:
  virtual ~KORFrFSetOfGuides() = default;

  virtual long GetNumberOfLimitGuides() const = 0;
  virtual long GetNumberOfMiddleGuides() const = 0;
  virtual long GetNumberOfFunctionalGuides() const = 0;
  virtual KORListPtrKORFrFCompositeCurve* GetLimitGuides() const = 0;
  virtual KORListPtrKORFrFCompositeCurve* GetMiddleGuides() const = 0;
  virtual KORListPtrKORGeometry* GetFunctionalGuides() const = 0;
  // The curve of the first element of limit guide iIndex.
  virtual KORCurve* GetOneLimitGuide(long iIndex) const = 0;
  virtual KORFrFCompositeCurve* GetOneCcvLimitGuide(long iIndex) const = 0;
  virtual KORCurve* GetOneMiddleGuide(long iIndex) const = 0;
  virtual KORFrFCompositeCurve* GetOneCcvMiddleGuide(long iIndex) const = 0;
  virtual KORGeometry* GetOneFunctionalGuide(long iIndex) const = 0;
  // Edits: an owning set keeps a copy of each composite curve it is given (and removes a replaced one).
  // A null curve or an index outside 0..count (0..count - 1 for Set) raises the free-form input error.
  virtual void InsertOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide) = 0;
  virtual void InsertOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide) = 0;
  virtual void InsertOneFunctionalGuide(long iIndex, KORGeometry* iGuide) = 0;
  virtual void SetOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide) = 0;
  virtual void SetOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide) = 0;
  virtual void SetOneFunctionalGuide(long iIndex, KORGeometry* iGuide) = 0;
  virtual void AppendOneLimitGuide(KORFrFCompositeCurve* iGuide) = 0;
  virtual void AppendOneMiddleGuide(KORFrFCompositeCurve* iGuide) = 0;
  virtual void AppendOneFunctionalGuide(KORGeometry* iGuide) = 0;

protected:
  KORFrFSetOfGuides() = default;
  KORFrFSetOfGuides(const KORFrFSetOfGuides&) = default;
  KORFrFSetOfGuides& operator=(const KORFrFSetOfGuides&) = default;
};

// An owning set: each curve becomes a one-element composite curve between its current limits.
KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, long iNbMiddle, long iNbFunctional, KORCurve** iLimit,
                                     KORCurve** iMiddle, KORGeometry** iFunctional);
// Sets borrowing the composite curves.
KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, long iNbMiddle, long iNbFunctional,
                                     KORFrFCompositeCurve** iLimit, KORFrFCompositeCurve** iMiddle,
                                     KORGeometry** iFunctional);
KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, KORFrFCompositeCurve** iLimit, long iNbMiddle,
                                     KORFrFCompositeCurve** iMiddle, long iNbFunctional, KORGeometry** iFunctional);

// Deletes a set (and the composite curves an owning set made) and nulls the pointer.
void Remove(KORFrFSetOfGuides*& ioGuides);

#endif
