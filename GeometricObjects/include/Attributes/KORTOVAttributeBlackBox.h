#ifndef KORTOVAttributeBlackBox_h
#define KORTOVAttributeBlackBox_h

#include "KORTOVStreamAttribute.h"

// A stream attribute whose class the reader does not know: it keeps its bytes and writes them back
// unchanged. It refers, by number (from 1), to the definition met in the stream for its class.
class KORTOVAttributeBlackBox : public KORTOVStreamAttribute
{
public:
  KORTOVAttributeBlackBox() = default;
  ~KORTOVAttributeBlackBox() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;
  // 1 when the other is a black box of the same class (same number, or same domain and class names)
  // holding the same bytes, else 0.
  long Compare(const KORTOVAttribute& iOther) const override;

  // Writes the bytes kept.
  void Stream(KORTOVStream& ioStream) const override;
  // Only starts an empty byte store: the bytes are read by UnstreamBox.
  void UnStream(KORTOVStream& ioStream) override;
  // Keeps the next iLength bytes of the stream.
  void UnstreamBox(KORTOVStream& ioStream, unsigned long iLength);
  // The bytes kept, or null before reading.
  const KORTOVStream* GetRawData() const { return _rawData; }

  void SetDef(unsigned long iNumber) { _defNumber = iNumber; }
  unsigned long GetDef() const { return _defNumber; }
  // The referenced definition of this box's number; null for 0 or a number beyond the definitions.
  void FindDef(KORTOVAttributeDef*& oDef) const;

  // The referenced definition of (domain, class, number), created when it is new.
  static void SearchAttributeDef(const char* iDomainName, const char* iClassName, long iNumber,
                                 KORTOVAttributeDef*& oDef);
  // Position (from 1) of the referenced definition whose identifier has the domain, class and number
  // of iDef's identifier; 0 when none.
  static void FindDefFromID(const KORTOVAttributeDef* iDef, unsigned long& oPosition);
  // Number of referenced definitions.
  static unsigned long GetNbDef();

  static KORTOVAttributeDef* KORTOVAttributeBlackBoxDef;
  static const KORTOVAttrId _UAID;
  // The definition of this class, registered on first use.
  static KORTOVAttributeDef* Definition();

private:
  KORTOVStream* _rawData = nullptr;
  unsigned long _defNumber = 0;
};

// The attribute when it is a black box, else null.
void CastTo(KORTOVAttribute* iAttribute, KORTOVAttributeBlackBox*& oBlackBox);

// A new empty black box referring to the referenced definition like iDef; null when there is none.
KORTOVAttributeBlackBox* CreateBlackBox(const KORTOVAttributeDef* iDef);

#endif
