#ifndef KOROlvConversionServices_h
#define KOROlvConversionServices_h

#include "KORRawCollint.h"
#include "KORUnicodeString.h"

// Services every legacy converter uses. A model is the number of a model of the legacy model's
// table: an int, never an address.
extern "C"
{
  // Makes the model current; 0 leaves the current model. An unknown model raises KORCSGError.
  void SetCurrentModelOnNuv(int* iModel);

  // Appends to ioOut the first identifier found for the element: its name in the model, its text
  // attribute (at most 70 characters, trailing blanks removed), the identifier of the primitive that
  // made it (the element itself for primitive 0), else with CSGDEBUG "Elt of jele <element>". Element
  // 0 appends nothing. Never raises.
  void GetOlvIdForFeature(int iModel, int iPrimitive, int iElement, KORUnicodeString* ioOut);

  // Appends to ioOut the elements that a legacy container holds, of the types a conversion takes (or
  // those of every container of a set of containers), in order. An element that is no container
  // appends nothing. A failed read raises KORCSGError with ioOut as it was. The model and the last
  // two arguments are not used.
  void CreateListOfContainerElement(int iModel, int iElement, int, int, KORRawCollint* ioOut);
}

#endif
