#include "reports/styledglyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVector>

namespace {

// The glyphs that the first face Qt picks for each script of the text cannot draw (glyph 0, the
// box). The fallback families are left out: searching all of them for a glyph that none has
// costs a tenth of a second, and a run whose first face lacks a script keeps them anyway.
int missingGlyphs(const QString &text, QFont font, QStringList *styles = nullptr)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    QTextLayout layout(text, font);
    layout.beginLayout();
    // A run may hold line separators (<br>): lay out every line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e9);
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
        if (styles && !styles->contains(run.rawFont().styleName()))
            styles->append(run.rawFont().styleName());
    }
    return missing;
}

QFont withStyleName(QFont font, const QString &style)
{
    font.setStyleName(style);
    return font;
}

// The style name of the upright face that draws more of the text than the font, with the font's
// italic and weight kept; empty when none does.
QString betterUprightStyle(const QString &text, const QFont &font, int missing)
{
    QFont upright = font;
    upright.setItalic(false);
    QStringList styles;
    missingGlyphs(text, upright, &styles);
    upright.setWeight(QFont::Normal);
    missingGlyphs(text, upright, &styles);
    QString best;
    for (const QString &style : qAsConst(styles)) {
        const int left = missingGlyphs(text, withStyleName(font, style));
        if (left < missing) {
            missing = left;
            best = style;
        }
        if (missing == 0)
            break;
    }
    return best;
}

struct StyledRun
{
    int position;
    int length;
    QString text;
};

struct FontRuns
{
    QFont font;
    QSet<uint> characters;
    QVector<StyledRun> runs;
};

} // namespace

void useFacesThatHoldStyledText(QTextDocument *document)
{
    if (!document)
        return;
    // The italic and bold runs, by font: most fonts draw all their characters, which one layout
    // of the characters shows.
    QHash<QString, FontRuns> fonts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            const QFont font = format.font().resolve(document->defaultFont());
            if (!font.italic() && font.weight() == QFont::Normal)
                continue;
            FontRuns &entry = fonts[font.key()];
            entry.font = font;
            const QString text = fragment.text();
            for (const uint character : text.toUcs4())
                entry.characters.insert(character);
            entry.runs.append({ fragment.position(), fragment.length(), text });
        }
    }

    struct Change
    {
        int position;
        int length;
        QString style;
    };
    QVector<Change> changes;
    for (const FontRuns &entry : qAsConst(fonts)) {
        QVector<uint> characters(entry.characters.cbegin(), entry.characters.cend());
        const QString all = QString::fromUcs4(characters.constData(), characters.size());
        const int missing = missingGlyphs(all, entry.font);
        if (missing == 0)
            continue;
        const QString style = betterUprightStyle(all, entry.font, missing);
        if (style.isEmpty())
            continue;
        const QFont named = withStyleName(entry.font, style);
        for (const StyledRun &run : entry.runs) {
            const int before = missingGlyphs(run.text, entry.font);
            if (before > 0 && missingGlyphs(run.text, named) < before)
                changes.append({ run.position, run.length, style });
        }
    }
    if (changes.isEmpty())
        return;

    const bool modified = document->isModified();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One edit: a paged document lays out the stretch from the first to the last changed run once,
    // not once a run.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Change &change : qAsConst(changes)) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontStyleName(change.style);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(modified);
}
