#pragma once

// Italic and bold text of a document in every script the upright text can show.
//
// Qt picks a face by family and style, and counts a family as writing a script when any of its
// faces does. A family whose italic face lacks a script that its upright face holds (DejaVu Sans:
// Arabic only in Book and Bold, none in Oblique) then draws an italic run of that script as
// boxes, on screen and in a PDF alike. Qt slants or emboldens an upright face itself when the
// family has no face of the asked style; naming the upright face by its style name, while the run
// stays italic or bold, asks for exactly that.

class QTextDocument;

// For every italic or bold run of the document that the face Qt picks for it cannot draw whole,
// names the upright face of that family that draws more of it, keeping the run's italic and
// weight. Runs that draw whole are left alone. Meant for a freshly loaded document: the change is
// no undo step, and the document's modified state stays as it was. GUI thread only.
void useFacesThatHoldStyledText(QTextDocument *document);
