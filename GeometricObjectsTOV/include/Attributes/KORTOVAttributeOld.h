#ifndef KORTOVAttributeOld_h
#define KORTOVAttributeOld_h

#include "KORTOVAttribute.h"

#include <cstdint>

// The attribute behind the keyed-buffer attributes of modeler objects: an integer key and a private
// copy of a byte buffer. Buffers of at most 8 bytes live in the attribute itself.
class KORTOVAttributeOld : public KORTOVAttribute
{
public:
  KORTOVAttributeOld();
  ~KORTOVAttributeOld() override;
  KORTOVAttributeOld(const KORTOVAttributeOld&) = delete;
  KORTOVAttributeOld& operator=(const KORTOVAttributeOld&) = delete;

  // Replaces the buffer by a copy of iLength bytes (none for a null iBytes or a length below 1).
  void SetBuffer(const void* iBytes, long iLength);
  const void* GetBuffer(long& oLength) const;
  void SetKey(int iKey) { _key = iKey; }
  int GetKey() const { return _key; }
  // 1 when the buffer lives in the attribute itself.
  int IsBufferBuiltIn() const { return _buffer == _builtIn ? 1 : 0; }

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;

  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* KORTOVAttributeOldDef;

protected:
  // 1 when iOther is an old-style attribute with the same key and the same bytes.
  long Compare(const KORTOVAttribute& iOther) const override;

private:
  void FreeBuffer();

  unsigned char* _buffer;
  int32_t _length;
  int _key;
  alignas(double) unsigned char _builtIn[8];
};

// oOut = iAttribute when it is an old-style attribute, else null.
void CastTo(KORTOVAttribute* iAttribute, KORTOVAttributeOld*& oOut);

#endif
