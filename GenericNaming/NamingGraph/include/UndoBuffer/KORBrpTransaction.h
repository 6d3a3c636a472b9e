#ifndef KORBrpTransaction_h
#define KORBrpTransaction_h

#include "KORListOfPtr.h"

class KORBrpModif;

// A named transaction: its modifications in the order recorded, owned (deleted last first).
class KORBrpTransaction
{
public:
  explicit KORBrpTransaction(int iName) : _name(iName) {}
  ~KORBrpTransaction();
  KORBrpTransaction(const KORBrpTransaction&) = delete;
  KORBrpTransaction& operator=(const KORBrpTransaction&) = delete;

  int GetName() const { return _name; }
  int GetNbModifs() const { return _modifs.Size(); }
  KORBrpModif* GetModif(int iIndex) const { return _modifs[iIndex]; }
  void AddModif(KORBrpModif* iModif);
  void Undo();
  void Redo();
  // Appends the other transaction's modifications after its own; the other is left empty.
  void TakeOver(KORBrpTransaction& ioOther);
  void SetModifiable(int iModifiable);

private:
  int _name;
  KORListOfPtr<KORBrpModif> _modifs;
};

#endif
