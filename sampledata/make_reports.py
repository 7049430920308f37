#!/usr/bin/env python3
"""Writes the sample report templates into the given dot folder from the readable sources in reports/.

The build runs it into the staged installation: python3 make_reports.py <dot folder>.

Each source describes one report sheet; three RTF templates are written from it: the formal
Chinese one (NAME), the English one (xNAME) and the concise Chinese one (sNAME). The templates
are plain ASCII: Chinese text is written as \\'xx escapes of its GBK bytes under \\ansicpg936,
other characters as \\uN? escapes. Placeholders $$$nnn are copied as they stand; the report
builder fills them with the fields of the data sheet.

Source lines (fields separated by " | "; "#" starts a comment line):
  file NAME [NAME ...]             the template name as field 0 of the sheet gives it; several
                                   names write the same sheet under each of them
  only NAME[,NAME...] LINE         a row line (v, t, f, c, n) that only those templates show
  title ZH | EN                    title line (a placeholder or a fixed text)
  subtitle ZH | EN                 the line under the title that names the part (a placeholder)
  org ZH                           organisation line at the top right (e.g. $$$002)
  sec ZH | EN                      section heading
  v ZH | EN | SYMBOL | VALUE | UNIT            a given or read value
  t ZH | EN | SYMBOL | TEXT                    a text value
  f ZH | EN | SYMBOL | FORMULA | SUBST | RESULT | UNIT   a formula, its values and the result (an
                                   empty SUBST: the formula line alone, e.g. a field in which the
                                   sheet writes the calculation as it was done)
  c ZH | EN | CONDITION | SUBST | VERDICT      a check and its verdict
  n ZH | EN | ZHTEXT | ENTEXT                  a note row (formal reports only)
  cols ZH | EN | V1 | V2 | V3 | V4             a row of four values under column heads (also a cols row)
  cover                            the cover sheet layout (field 3: the organisation)
  sample ZH | EN                   a note on the cover that the installation's data are sample values
  like SOURCE                      title, organisation and rows of another source of reports/
                                   (a sheet written by one writer under a second template name)
A row whose value the sheet leaves out in some cases begins with "?" (?v, ?t, ?f, ?c) and ends
with two more fields, the case in which it does not apply: WHENZH | WHENEN. Its label says so
("...时不适用") and its unit stands beside the symbol, so that an absent value leaves no bare
unit; an optional formula shows no substitution (SUBST empty), and an optional check's
substitution must hold no sign of its own (the sheet writes the sign as a field, or the values
get rows of their own).
Blocks (they nest; each ends with a line "end"):
  when WHENZH | WHENEN             every row inside is optional with that case (as "?" rows; formula
                                   and check rows lose their substitution, whose values have rows
                                   of their own)
  optional WHENZH | WHENEN         the rows inside, section headings included, are left out of the
                                   document as a whole when the sheet writes none of their results
                                   (the fields of their value and result cells; the case names
                                   when); shown, they are rows as any other
  for NAME[,NAME...]               the rows inside show only in those templates (as "only")
Markup inside texts: _{..} subscript, ^{..} superscript.
Section numbers of the formal templates are marks that the report builder numbers, so that they run
on over the sections a document leaves out.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "reports")

TEXT_WIDTH = 9354  # A4 with margins of 25 and 20 mm, in twips


BODY_SIZE = 21  # body text size of the sheets, in half-points

# Marks of the report builder (ignorable RTF groups): rows left out without their fields, and the
# number of a section heading.
OPTIONAL_BEGIN = "{\\*\\tarnrows"  # then the deciding field numbers and "}"
OPTIONAL_END = "{\\*\\tarnrowsend}"
SECTION_NUMBER = "{\\*\\tarnsection}"


def markup_end(text, start):
    """Index of the "}" that closes the markup group whose "{" is at start (-1 when none)."""
    depth = 0
    i = start
    while i < len(text):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return -1


def escape(text, chinese):
    """RTF body text of a source text with the _{..} and ^{..} markup.

    A group without markup inside is written as \\sub or \\super. A group that holds another
    (the exponent p_{c}/S_{mt} of e) is written with explicit raises and sizes for every level, as
    RTF readers reset the inner \\sub to the base line."""
    out = []
    levels = []  # per open group: (raise in half-points, size in half-points) or None for \\sub/\\super
    i = 0
    while i < len(text):
        c = text[i]
        if c in "_^" and text[i + 1:i + 2] == "{":
            end = markup_end(text, i + 1)
            nested = end > 0 and ("_{" in text[i + 2:end] or "^{" in text[i + 2:end])
            parent = levels[-1] if levels else None
            if parent is None and not nested:
                out.append("{\\sub " if c == "_" else "{\\super ")
                levels.append(None)
            else:
                rise, size = parent if parent else (0, BODY_SIZE)
                rise += round(size / 3) if c == "^" else -round(size / 5)
                size = max(round(size * 0.7), 12)  # 6 pt at least, so that an inner index stays legible
                out.append("{\\%s%d\\fs%d " % ("up" if rise >= 0 else "dn", abs(rise), size))
                levels.append((rise, size))
            i += 2
            continue
        if c == "}" and levels:
            levels.pop()
            out.append("}")
        elif c in "\\{}":
            out.append("\\" + c)
        elif ord(c) < 128:
            out.append(c)
        else:
            gbk = None
            if chinese:
                try:
                    gbk = c.encode("gbk")
                except UnicodeEncodeError:
                    gbk = None
            if gbk:
                out.append("".join("\\'%02x" % b for b in gbk))
            else:
                cp = ord(c)
                out.append("\\u%d?" % (cp - 65536 if cp > 32767 else cp))
        i += 1
    if levels:
        raise ValueError("unclosed markup in: " + text)
    return "".join(out)


BORDER = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"


def row(cells, widths, bold_last=False, shade=False):
    parts = ["\\trowd\\trgaph70\\trleft0\\trqc"]
    x = 0
    for w in widths:
        x += w
        parts.append(BORDER + ("\\clcbpat2\\clshdng1500" if shade else "") + "\\cellx%d" % x)
    parts.append("\n")
    for k, cell in enumerate(cells):
        b = bold_last and k == len(cells) - 1
        parts.append("\\pard\\intbl\\ql " + ("{\\b " + cell + "}" if b else cell) + "\\cell\n")
    parts.append("\\pard\\intbl\\row\n")
    return "".join(parts)


def header(chinese):
    if chinese:
        fonts = ("{\\fonttbl{\\f0\\fnil\\fcharset134 " + escape("宋体", True) + ";}"
                 "{\\f1\\froman\\fcharset0 Times New Roman;}}")
        head = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052\n" + fonts
    else:
        fonts = "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset134 SimSun;}}"
        head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\n" + fonts
    head += "\n{\\colortbl;\\red0\\green0\\blue0;\\red230\\green230\\blue230;}\n"
    head += "\\paperw11906\\paperh16838\\margl1418\\margr1134\\margt1134\\margb1134\\fs21\n"
    return head


def optional_row(kind, fields, where):
    """The plain row of an optional source row: label with the case it does not apply to, unit
    beside the symbol, no substitution."""
    zh, en, when_zh, when_en = fields[0], fields[1], fields[-2], fields[-1]
    f = fields[:-2]
    f[0] = zh + "（" + when_zh + "时不适用）"
    f[1] = en + " (not applicable " + when_en + ")"
    if kind == "cols":
        return (kind, f)
    if kind in ("v", "f") and f[-1]:
        f[2] = f[2] + " (" + f[-1] + ")" if f[2] else f[-1]
        f[-1] = ""
    if kind == "f":
        if f[4]:
            raise ValueError(where + ": an optional formula row shows no substitution")
    return (kind, f)


def result_fields(kind, f):
    """The field numbers of a row's value and result cells."""
    cells = {"v": [3], "t": [3], "f": [5], "c": [4], "cols": [2, 3, 4, 5]}.get(kind, [])
    return [int(m) for k in cells if k < len(f) for m in re.findall(r"\$\$\$(\d{3})", f[k])]


def optional_mark(kind, fields):
    if kind == "optend":
        return OPTIONAL_END
    return OPTIONAL_BEGIN + "".join(" %d" % n for n in fields) + "}"


class Sheet:
    def __init__(self, path):
        self.names = []
        self.title = ("", "")
        self.subtitle = None
        self.org = None
        self.rows = []
        self.cover = False
        self.sample = None
        blocks = []  # open blocks: ("when", (zh, en)) or ("for", set of names)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                kind, _, rest = line.strip().partition(" ")
                where = "%s:%d" % (path, number)
                if kind == "end":
                    if not blocks:
                        raise ValueError(where + ": end without a block")
                    if blocks.pop()[0] == "optional":
                        start = max(k for k, r in enumerate(self.rows) if r[0] == "optbegin" and not r[1])
                        fields = sorted({n for r in self.rows[start + 1:] for n in result_fields(r[0], r[1])})
                        if not fields:
                            raise ValueError(where + ": an optional block without a result field")
                        self.rows[start] = ("optbegin", fields, None)
                        self.rows.append(("optend", [], None))
                    continue
                if kind == "optional":
                    if any(b[0] == "optional" for b in blocks):
                        raise ValueError(where + ": an optional block inside another")
                    blocks.append(("optional", tuple(self.need([x.strip() for x in re.split(r" \|(?= |$)", rest)], 2, where))))
                    self.rows.append(("optbegin", [], None))
                    continue
                if kind == "when":
                    blocks.append(("when", tuple(self.need([x.strip() for x in re.split(r" \|(?= |$)", rest)], 2, where))))
                    continue
                if kind == "for":
                    blocks.append(("for", set(rest.strip().split(","))))
                    continue
                only = None
                for b in blocks:
                    if b[0] == "for":
                        only = b[1] if only is None else only & b[1]
                if kind == "only":
                    names, _, rest = rest.partition(" ")
                    only = set(names.split(",")) if only is None else only & set(names.split(","))
                    kind, _, rest = rest.partition(" ")
                fields = [x.strip() for x in re.split(r" \|(?= |$)", rest)] if rest else []
                whens = [b[1] for b in blocks if b[0] == "when"]
                if whens and kind in ("v", "t", "f", "c", "cols"):
                    when = whens[-1]
                    count = {"v": 5, "t": 4, "f": 7, "c": 5, "cols": 6}[kind]
                    fields = self.need(fields, count, where)
                    if kind == "f":
                        fields[4] = ""
                    if kind == "c":
                        fields[3] = ""
                    fields = fields + list(when)
                    kind = "?" + kind
                if kind == "file":
                    self.names = rest.split()
                elif kind == "title":
                    self.title = self.need(fields, 2, where)
                elif kind == "subtitle":
                    self.subtitle = self.need(fields, 2, where)
                elif kind == "org":
                    self.org = rest.strip()
                elif kind == "cover":
                    self.cover = True
                elif kind == "sample":
                    self.sample = self.need(fields, 2, where)
                elif kind == "like":
                    other = Sheet(os.path.join(os.path.dirname(path), rest.strip()))
                    self.title, self.org, self.cover = other.title, other.org, other.cover
                    self.subtitle = other.subtitle
                    self.rows += other.rows
                elif kind in ("sec", "v", "t", "f", "c", "n"):
                    count = {"sec": 2, "v": 5, "t": 4, "f": 7, "c": 5, "n": 4}[kind]
                    self.rows.append((kind, self.need(fields, count, where), only))
                elif kind == "cols":
                    self.rows.append((kind, self.need(fields, 6, where), only))
                elif kind in ("?v", "?t", "?f", "?c", "?cols"):
                    count = {"?v": 5, "?t": 4, "?f": 7, "?c": 5, "?cols": 6}[kind] + 2
                    self.rows.append(optional_row(kind[1:], self.need(fields, count, where), where) + (only,))
                else:
                    raise ValueError(where + ": unknown line kind " + kind)
        if blocks:
            raise ValueError(path + ": a block without its end")
        if not self.names:
            raise ValueError(path + ": no file line")

    @staticmethod
    def need(fields, count, where):
        if len(fields) != count:
            raise ValueError("%s: %d fields expected, %d found" % (where, count, len(fields)))
        return fields

    def top(self, chinese):
        zh = chinese
        out = header(zh)
        if self.org:
            out += "{\\header\\pard\\plain\\qr\\f0\\fs18 " + escape(self.org, zh) + "\\par}\n"
        out += ("{\\footer\\pard\\plain\\qc\\f0\\fs18 " +
                escape("GB/T 4732-2024 压力容器分析设计 计算书" if zh else
                       "Design by Analysis after GB/T 4732-2024, Calculation Report", zh) +
                "   {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n")
        title = self.title[0 if zh else 1]
        if self.subtitle:
            out += "\\pard\\qc\\sb120\\sa60{\\b\\fs32 " + escape(title, zh) + "}\\par\n"
            out += "\\pard\\qc\\sa240{\\b\\fs24 " + escape(self.subtitle[0 if zh else 1], zh) + "}\\par\n"
        else:
            out += "\\pard\\qc\\sb120\\sa240{\\b\\fs32 " + escape(title, zh) + "}\\par\n"
        return out

    def shown(self, name):
        """The rows of the template of that name."""
        return [(kind, f) for kind, f, only in self.rows if only is None or name in only]

    def formal(self, chinese, name):
        zh = chinese
        if self.cover:
            return cover(zh, sample=self.sample)
        out = self.top(zh)
        widths = [2300, 900, 4354, 1800]
        heads = ["项目", "符号", "公式及计算", "结果"] if zh else ["Item", "Symbol", "Formula and calculation", "Result"]
        first = True
        optional = False
        for kind, f in self.shown(name):
            if kind in ("optbegin", "optend"):
                optional = kind == "optbegin"
                out += optional_mark(kind, f) + "\n"
                continue
            label = escape(f[0] if zh else f[1], zh)
            if kind == "sec":
                out += ("\\pard\\ql\\sb200\\sa80{\\b\\fs24 " + SECTION_NUMBER + escape(f[0] if zh else f[1], zh) +
                        "}\\par\n")
                if first and optional:
                    raise ValueError(name + ": the first section cannot be optional (it carries the table head)")
                if first:
                    out += row(["{\\b " + escape(h, zh) + "}" for h in heads], widths, shade=True)
                    first = False
            elif kind == "v":
                out += row([label, escape(f[2], zh), "", escape(f[3] + " " + f[4], zh)], widths)
            elif kind == "t":
                out += row([label, escape(f[2], zh), "", escape(f[3], zh)], widths)
            elif kind == "f":
                calc = escape(f[3], zh) + ("\\line " + escape(f[4], zh) if f[4] else "")
                out += row([label, escape(f[2], zh), calc, escape(f[5] + " " + f[6], zh)], widths)
            elif kind == "c":
                calc = escape(f[2], zh) + "\\line " + escape(f[3], zh)
                out += row([label, "", calc, escape(f[4], zh)], widths, bold_last=True)
            elif kind == "n":
                out += row([label, escape(f[2] if zh else f[3], zh)], [2300, TEXT_WIDTH - 2300])
            elif kind == "cols":
                quarter = (TEXT_WIDTH - 2300) // 4
                out += row([label] + [escape(v, zh) for v in f[2:6]], [2300] + [quarter] * 3 +
                           [TEXT_WIDTH - 2300 - 3 * quarter])
        return out + "\\pard\\par\n}\n"

    def concise(self, name):
        if self.cover:
            return cover(True, concise=True, sample=self.sample)
        out = self.top(True)
        widths = [4000, TEXT_WIDTH - 4000]
        for kind, f in self.shown(name):
            if kind in ("optbegin", "optend"):
                out += optional_mark(kind, f) + "\n"
                continue
            label = escape(f[0], True)
            if kind == "sec":
                out += row(["{\\b " + escape(f[0], True) + "}", ""], widths, shade=True)
            elif kind == "v":
                out += row([label + " " + escape(f[2], True), escape(f[3] + " " + f[4], True)], widths)
            elif kind == "t":
                out += row([label + " " + escape(f[2], True), escape(f[3], True)], widths)
            elif kind == "f":
                out += row([label + " " + escape(f[2], True), escape(f[5] + " " + f[6], True)], widths)
            elif kind == "c":
                condition = " (" + escape(f[2], True) + ")" if f[2] else ""
                out += row([label + condition, escape(f[4], True)], widths, bold_last=True)
            elif kind == "cols":
                out += row([label, escape("   ".join(f[2:6]), True)], widths)
        return out + "\\pard\\par\n}\n"


def cover(chinese, concise=False, sample=None):
    zh = chinese
    out = header(zh)
    big = "压力容器分析设计计算书" if zh else "Pressure Vessel Design by Analysis"
    sub = ("计算依据：GB/T 4732-2024《压力容器分析设计》" if zh else
           "Calculation Report after GB/T 4732-2024")
    if concise:
        sub = "（简明格式）" + sub
    out += "\\pard\\qc\\sb3000\\sa600{\\b\\fs48 " + escape(big, zh) + "}\\par\n"
    out += "\\pard\\qc\\sa2400{\\fs28 " + escape(sub, zh) + "}\\par\n"
    labels = (["设计单位", "设    计", "校    核", "审    核", "日    期"] if zh else
              ["Organisation", "Designed by", "Checked by", "Approved by", "Date"])
    values = ["$$$003", "", "", "", ""]
    for label, value in zip(labels, values):
        out += row(["{\\fs24 " + escape(label, zh) + "}", "{\\fs24 " + escape(value, zh) + "}"], [2600, 5000])
    if sample:
        out += "\\pard\\qc\\sb600{\\i\\fs20 " + escape(sample[0] if zh else sample[1], zh) + "}\\par\n"
    return out + "\\pard\\par\n}\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_reports.py <dot folder>")
    target = sys.argv[1]
    os.makedirs(target, exist_ok=True)
    written = []
    for source in sorted(os.listdir(SOURCES)):
        if not source.endswith(".txt"):
            continue
        sheet = Sheet(os.path.join(SOURCES, source))
        for base in sheet.names:
            outputs = {base: sheet.formal(True, base), "x" + base: sheet.formal(False, base),
                       "s" + base: sheet.concise(base)}
            for name, text in outputs.items():
                with open(os.path.join(target, name), "w", encoding="ascii", newline="\n") as f:
                    f.write(text)
                written.append(name)
    print("%d templates written into %s" % (len(written), target))


if __name__ == "__main__":
    try:
        main()
    except ValueError as e:
        sys.exit(str(e))
