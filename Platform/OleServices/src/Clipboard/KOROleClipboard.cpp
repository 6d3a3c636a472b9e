#include "KOROleClipboard.h"

namespace
{
KOROleClipboard*& CurrentClipboard()
{
  static KOROleClipboard* current = nullptr;
  return current;
}
} // namespace

KOROleClipboard::KOROleClipboard() : _former(CurrentClipboard()) { CurrentClipboard() = this; }

KOROleClipboard::~KOROleClipboard() { CurrentClipboard() = _former; }

KOROleClipboard* KOROleClipboard::GetCurrent() { return CurrentClipboard(); }

int ActiveLinkCount()
{
  const KOROleClipboard* clipboard = CurrentClipboard();
  return clipboard ? clipboard->_activeLinks : 0;
}

int KORClipIsDocSource(const KORDocument* iDocument)
{
  const KOROleClipboard* clipboard = CurrentClipboard();
  return clipboard && iDocument && clipboard->_source == iDocument ? 1 : 0;
}

int KOROpenClipboard()
{
  KOROleClipboard* clipboard = CurrentClipboard();
  if (!clipboard)
    return 0;
  ++clipboard->_openCount;
  return 1;
}

int KORCloseClipboard()
{
  KOROleClipboard* clipboard = CurrentClipboard();
  if (!clipboard)
    return 0;
  ++clipboard->_closeCount;
  return 1;
}
