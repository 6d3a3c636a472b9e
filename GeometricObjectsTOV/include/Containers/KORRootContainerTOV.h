#ifndef KORRootContainerTOV_h
#define KORRootContainerTOV_h

#include "KORGeoFactory.h"
#include "KORResolutionType.h"
#include "KORTOVContainer.h"

class KORTOVDocument;

inline constexpr KORTOVClassConstants KORRootContainerTOVConstants{"KORRootContainerTOV", 1, 0xFFFFFFF7u, 20};

// The container that a geometry factory stands for. An explicit root creates and owns an implicit
// root: the explicit one is what users see, the implicit one (the working container) holds the
// objects, and both share one KORRootSharedDataTOV. Its interface is a KORGeoFactory.
class KORRootContainerTOV : public KORTOVContainer
{
  KORDeclareTOVClass

public:
  static constexpr unsigned int TypeCode = 0xFFFFFFF7u;
  static constexpr int TypeNumber = 1;

  explicit KORRootContainerTOV(KORTOVMode iMode);
  KORRootContainerTOV(const KORRootContainerTOV& iOther);
  KORRootContainerTOV& operator=(const KORRootContainerTOV& iOther);
  ~KORRootContainerTOV() override;

  // Redefined object operations.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void CheckUp(KORMK_CHECKUP* iRun) override;
  void InitTransactionBit(int iOn) override;
  void DumpElem(KORTOVOutput& oOutput) const override;

  // Redefined container operations (forwarded to the working container).
  KORBaseUnknown* GetNextChild(KORBaseUnknown* iCurrent) override;
  int Remove(KORBaseUnknown* iObject) override;
  int RemoveAll() override;
  void WriteFile(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode) override;
  void WriteFile(std::ostream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode) override;
  void ReadFile(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion) override;
  void ReadFile(std::istream& ioStream, const KORTOVVersionDefinition** oVersion) override;
  int CheckStream(const KORTOVVersionDefinition* iVersion) override;
  void TassTags() override;
  void StreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode) override;
  void UnStreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion) override;
  unsigned long GetObjectNumber() const override;
  virtual void AddCallback(KORBaseUnknown* iReceiver, KORTOVCallbackMethod iMethod);
  virtual void RemoveCallback(KORBaseUnknown* iReceiver, KORTOVCallbackMethod iMethod);
  void SendNotification(KORBaseUnknown* iWhat, KORTOVNotification iKind) override;
  KORRootContainerTOV* CastToRootContainer() const override;

  // Factory values.
  KORGeoFactory* GetFactory() const;
  double GetInfinite() const;
  double GetModelSize() const;
  double GetUnit() const;
  double GetResolution(KORResolutionType iType) const;
  void SetUnit(double iUnit);
  void SetModelSize(const double& iModelSize);
  const KORGeometry* GetDatum(KORGeoFactory::KORDatumId iId);
  void SetDatum(KORGeoFactory::KORDatumId iId, const KORGeometry* iGeometry);
  void RemoveDatum();

  // The working container (the implicit root when there is one) and the explicit root.
  KORRootContainerTOV* GetImplicitContainer() const;
  KORRootContainerTOV* GetExplicitContainer() const;
  KORTOVDocument* GetTOVDocument() const;
  void SetTOVDocument(KORTOVDocument* iDocument);

  // Oldest record form, and the correction run after reading a stream of the first version.
  static void StreamV2R0(KORTOVObject& iRoot, KORTOVStream& ioStream);
  static void UnStreamV2R0(KORTOVObject& ioRoot, KORTOVStream& ioStream);
  static void ConvertToV2R1(KORTOVObject& ioRoot);

  // The next live root after iRoot (from the first for null) that has no implicit container.
  static KORRootContainerTOV* ScanDoc(KORRootContainerTOV* iRoot);

private:
  KORRootContainerTOV* _explicitContainer;
  KORRootContainerTOV* _implicitContainer;
};

#endif
