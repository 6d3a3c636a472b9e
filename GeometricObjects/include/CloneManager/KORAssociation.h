#ifndef KORAssociation_h
#define KORAssociation_h

class KORCrvLimits;
class KORCrvParam;
class KORITOVObject;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORSurLimits;
class KORSurParam;

// What the clone and transformation managers keep for one object of their set: the object, its
// image, how it entered the set, the users counted inside the set and the answers of the analysis.
// An association holds one reference on its object and one on its image; a copy takes its own.
// The parameter operations belong to the curve and surface forms (KORAssociation1D, 2D): here
// they raise internal error 0x20008.
class KORAssociation
{
public:
  enum KORInputType
  {
    KORInputGiven = 0, // added by the caller
    KORInputLinked = 1 // found by the manager through links
  };

  // Answers of the analysis: 0 no, 1 yes, 2 not yet known.
  static constexpr short Unknown = 2;

  // Flags of Reset.
  static constexpr int ResetImage = 1;
  static constexpr int ResetAnalysis = 2;
  static constexpr int ResetCounts = 4;
  static constexpr int ResetBox = 8;

  KORAssociation(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType, unsigned long iCount,
                 short iInvariance, short iInvarianceOfLinks);
  KORAssociation(const KORAssociation& iOther);
  KORAssociation& operator=(const KORAssociation& iOther);
  virtual ~KORAssociation();

  virtual void GetTransfoUV(KORMathTransformation2D*& oTransformation) const;
  virtual void GetTransfoW(KORMathTransformation1D*& oTransformation) const;
  virtual void SetTransfoUV(const KORMathTransformation2D& iTransformation);
  virtual void SetTransfoW(const KORMathTransformation1D& iTransformation);
  virtual void GetBoxUV(KORSurLimits*& oBox) const;
  virtual void GetBoxW(KORCrvLimits*& oBox) const;
  virtual void AddToBoxUV(const KORSurParam& iParam);
  virtual void AddToBoxUV(const KORSurLimits& iLimits);
  virtual void AddToBoxW(const KORCrvParam& iParam);
  virtual void AddToBoxW(const KORCrvLimits& iLimits);
  // ResetImage (or an image not imposed): the image goes; ResetCounts: counts read again;
  // ResetAnalysis: the answers become unknown.
  virtual void Reset(int iFlags);

  KORITOVObject* GetIn() const { return _in; }
  KORITOVObject* GetOut() const { return _out; }
  // Releases the previous image and references the new one (null allowed).
  void SetOut(KORITOVObject* iImage);
  unsigned long GetCount() const { return _count; }
  unsigned long GetUseCount() const { return _useCount; }
  KORInputType GetInputType() const { return _inputType; }
  void SetInputType(KORInputType iInputType) { _inputType = iInputType; }
  short IsOutGivenInEntry() const { return _outGivenInEntry; }
  void IncreaseCount() { ++_count; }
  // Never below 0.
  void DecreaseCount();

  // The setters take 0 or 1 and ignore other values.
  short GetInvariance() const { return _invariance; }
  void SetInvariance(short iValue);
  short GetInvarianceOfLinks() const { return _invarianceOfLinks; }
  void SetInvarianceOfLinks(short iValue);
  short GetModification() const { return _modification; }
  void SetModification(short iValue);

  // Whether the object has already counted itself as a user of its links, so that a second scan of
  // the same object does not count it twice.
  bool AreLinksCounted() const { return _linksCounted; }
  void SetLinksCounted() { _linksCounted = true; }

protected:
  // Raises internal error 0x20008 with the qualified name of the refused operation.
  [[noreturn]] static void Refuse(const char* iOperation);

private:
  KORITOVObject* _in;
  KORITOVObject* _out;
  KORInputType _inputType;
  unsigned long _count;
  unsigned long _useCount;
  short _invariance;
  short _invarianceOfLinks;
  short _modification;
  short _outGivenInEntry;
  bool _linksCounted = false;
};

#endif
