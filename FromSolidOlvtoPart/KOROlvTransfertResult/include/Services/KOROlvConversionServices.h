#ifndef KOROlvConversionServices_h
#define KOROlvConversionServices_h

#include "KORBaseUnknown_var.h"
#include "KORIPrtPart.h"
#include "KORISpecObject.h"
#include "KOROlvNuvTransaction.h"
#include "KORRawCollint.h"
#include "KORUnicodeString.h"

class KORFormat;
class KORMathTransformation;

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

  // Names a converted feature after its legacy element: its alias followed by " ( <name> )", given as
  // display name, name and alias. With iReplaceSuffix the alias is first cut at its first "(". A null
  // feature or an empty name changes nothing.
  void SetNameOnFeature(KORISpecObject_var iFeature, const KORUnicodeString& iName, int iReplaceSuffix);

  // Tells the user what became of a legacy element (status -1 converted, 0 handled later, 1 not
  // updated, 2 partly converted, 3 not converted, 4 impossible, 5 not implemented): for a failure, one
  // catalog message per non-zero failed sub-element (else one for the element) recorded on the part's
  // synchronisation-failure report against the feature (the part's main tool when null). Element 0,
  // or status 0 without CSGDEBUG, does nothing. A failed legacy read raises KORCSGError before any
  // message is recorded.
  void GenerateOutputOlvNuv(int iModel, KORIPrtPart_var iPart, KORISpecObject_var iFeature, int iElement,
                            KORRawCollint iFailedElements, int, int iStatus);

  // Places a created feature by a legacy transformation. A feature that is no body, or any feature
  // for the format "KORVA_RESULT", is moved by the whole transformation; a body is moved by the
  // isometric part and, for a similitude of ratio other than 1, scaled about origin + translation by
  // a scaling feature of the part container iContainer. OK when the feature was placed (a null
  // transformation asks nothing); Partial when it stays where it is, or only moved, because the
  // transformation is no similitude or a step failed. Never raises.
  KOROlvNuvTransactionStatus ApplyTransfo(KORMathTransformation* iTransfo, const KORISpecObject_var& iFeature,
                                          const KORFormat* iFormat, const KORBaseUnknown_var& iContainer);
}

#endif
