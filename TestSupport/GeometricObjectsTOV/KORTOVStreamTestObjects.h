#ifndef KORTOVStreamTestObjects_h
#define KORTOVStreamTestObjects_h

// Small persistent classes for the container stream tests, registered with the versions the way a
// modeler class is: a point (type 900, three doubles, no links) and a node (type 901, a value and the
// objects it rests on). The node also has an older format in V2R2, with a correction that resolves its
// links once the whole container is read; V2R3 knows both types.

#include "KORITOVObject.h"
#include "KORRootContainerTOV.h"
#include "KORTOVClassTail.h"
#include "KORTOVObject.h"
#include "KORTOVStreamAttribute.h"

#include <atomic>
#include <vector>

inline constexpr KORTOVClassConstants KORTOVStreamTestPointConstants{"KORTOVStreamTestPoint", 900, 0x04100003u, 20};
inline constexpr KORTOVClassConstants KORTOVStreamTestNodeConstants{"KORTOVStreamTestNode", 901, 0x03500003u, 20};

// Tags of the objects in the order their records were read, and of the nodes in the order they were
// corrected.
struct KORTOVStreamTestLog
{
  static std::vector<unsigned long> _Read;
  static std::vector<unsigned long> _Corrected;
  static int _Alive;
  static void Clear()
  {
    _Read.clear();
    _Corrected.clear();
  }
};

class KORTOVStreamTestPoint : public KORTOVObject
{
  KORDeclareTOVClass

public:
  KORTOVStreamTestPoint();
  ~KORTOVStreamTestPoint() override;

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int GetType() const override { return KORTOVStreamTestPointConstants.typeNumber; }
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void Dump(KORTOVOutput& oOutput) const override;

  KORITOVObject* Interface() const { return static_cast<KORITOVObject*>(GetInterface()); }

  double _x = 0.;
  double _y = 0.;
  double _z = 0.;
};

class KORTOVStreamTestNode : public KORTOVObject
{
  KORDeclareTOVClass

public:
  KORTOVStreamTestNode();
  ~KORTOVStreamTestNode() override;

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int GetType() const override { return KORTOVStreamTestNodeConstants.typeNumber; }
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Clear() override;

  // Rests on iObject: one use of it.
  void Use(KORITOVObject* iObject);
  KORITOVObject* Interface() const { return static_cast<KORITOVObject*>(GetInterface()); }
  const std::vector<KORITOVObject*>& Links() const { return _links; }

  // The V2R2 format: no links protocol, the value then the tags; the correction links them.
  static void StreamV2R2(KORTOVObject& iNode, KORTOVStream& ioStream);
  static void UnStreamV2R2(KORTOVObject& ioNode, KORTOVStream& ioStream);
  static void ConvertToV2R3(KORTOVObject& ioNode);

  long _value = 0;

private:
  std::vector<KORITOVObject*> _links;
  std::vector<unsigned long> _pendingTags;
};

// A persistent attribute with one value, of the domain "KORTOVTestAttrDomain".
class KORTOVStreamTestAttribute : public KORTOVStreamAttribute
{
public:
  KORTOVStreamTestAttribute();
  ~KORTOVStreamTestAttribute() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
  long Compare(const KORTOVAttribute& iOther) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

  static const KORTOVAttrId _UAID;
  // Counted from every thread that makes containers.
  static std::atomic<int> _Alive;
  long _value = 0;
};

// Puts a new object of class T in the working container of iRoot with the next tag.
template <class T>
T* KORTOVAddStreamObject(KORRootContainerTOV* iRoot, KORTOVMode iMode = KORTOVImplicit)
{
  KORRootContainerTOV* working = iRoot->GetImplicitContainer();
  T* object = new T;
  object->SetContainerImpl(working);
  working->Add(object, 1);
  object->SetMode(iMode);
  return object;
}

#endif
