#include "KORTOVAttributeOld.h"

#include <cstring>

const KORTOVAttrId KORTOVAttributeOld::_UAID("KORTOVAttributeOld", "InternalTOVAttr", &KORTOVAttribute::_UAID, 1);

namespace
{
KORTOVAttribute* CreateEmptyOldAttribute() { return new KORTOVAttributeOld; }
} // namespace

KORTOVAttributeDef* KORTOVAttributeOld::KORTOVAttributeOldDef =
  LoadAttributeDef(&KORTOVAttributeOld::_UAID, &CreateEmptyOldAttribute);

KORTOVAttributeOld::KORTOVAttributeOld() : _buffer(nullptr), _length(0), _key(0), _builtIn{} {}

KORTOVAttributeOld::~KORTOVAttributeOld() { FreeBuffer(); }

void KORTOVAttributeOld::FreeBuffer()
{
  if (_buffer != _builtIn)
    delete[] _buffer;
  _buffer = nullptr;
  _length = 0;
}

void KORTOVAttributeOld::SetBuffer(const void* iBytes, long iLength)
{
  FreeBuffer();
  if (!iBytes || iLength <= 0)
    return;
  _buffer = iLength <= long(sizeof(_builtIn)) ? _builtIn : new unsigned char[static_cast<std::size_t>(iLength)];
  std::memcpy(_buffer, iBytes, static_cast<std::size_t>(iLength));
  _length = static_cast<int32_t>(iLength);
}

const void* KORTOVAttributeOld::GetBuffer(long& oLength) const
{
  oLength = _length;
  return _buffer;
}

KORTOVAttributeDef* KORTOVAttributeOld::GetAttributeDef() const { return KORTOVAttributeOldDef; }

const KORTOVAttrId* KORTOVAttributeOld::GetTOVAttrId() const { return &_UAID; }

long KORTOVAttributeOld::Compare(const KORTOVAttribute& iOther) const
{
  KORTOVAttributeOld* other = nullptr;
  CastTo(const_cast<KORTOVAttribute*>(&iOther), other);
  if (!other || other->_key != _key || other->_length != _length)
    return 0;
  return _length == 0 || std::memcmp(other->_buffer, _buffer, static_cast<std::size_t>(_length)) == 0 ? 1 : 0;
}

void CastTo(KORTOVAttribute* iAttribute, KORTOVAttributeOld*& oOut)
{
  oOut = iAttribute && iAttribute->IsATypeOf(&KORTOVAttributeOld::_UAID) ? static_cast<KORTOVAttributeOld*>(iAttribute)
                                                                         : nullptr;
}
