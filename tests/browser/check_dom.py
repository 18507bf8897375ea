"""Checks the DOM that a browser rendered from the pages of a session against
the session's screen.

    check_dom.py SCREEN TABLES_DOM MAPS_DOM ESCAPED_DOM SAMPLE_FOLDER

Tables page: every cross-tabulation the screen shows is a figure, in order,
with the screen's column and row codes, counts, row percentages and means; a
chart with one bar per row whose parts are the row's counts; a key of the
column codes with their labels; the statistics with a sentence each. Every
variable of the tables has its marginals, whose chart has the table's counts.
Maps page: every legend row's count is the number of points of its code, each
point has its code's colour, and the codes of an ordered variable (by the
sample's types file) run from light to dark. Escaped page: the database's
markup is text, never an element.
"""

import re
import sys
from html.parser import HTMLParser


class Node:
    def __init__(self, tag, attrs, parent):
        self.tag = tag
        self.attrs = dict(attrs)
        self.parent = parent
        self.children = []
        self.text = ""

    def attr(self, name):
        return self.attrs.get(name) or ""

    def all(self, tag, cls=None):
        out = []
        for c in self.children:
            if c.tag == tag and (cls is None or cls in c.attr("class").split()):
                out.append(c)
            out.extend(c.all(tag, cls))
        return out


VOID = {"meta", "br", "img", "input", "link", "hr", "col", "area", "base", "wbr", "source"}


class Tree(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Node("#root", [], None)
        self.at = self.root

    def handle_starttag(self, tag, attrs):
        node = Node(tag, attrs, self.at)
        self.at.children.append(node)
        if tag not in VOID:
            self.at = node

    def handle_startendtag(self, tag, attrs):
        self.at.children.append(Node(tag, attrs, self.at))

    def handle_endtag(self, tag):
        n = self.at
        while n is not None and n.tag != tag:
            n = n.parent
        if n is not None and n.parent is not None:
            self.at = n.parent

    def handle_data(self, data):
        n = self.at
        while n is not None:
            n.text += data
            n = n.parent


def dom(path):
    t = Tree()
    with open(path, encoding="utf-8") as f:
        t.feed(f.read())
    return t.root


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def grids(screen):
    """The grids the screen shows: (column codes, rows of (code, values, mean, sd))."""
    out = []
    lines = screen.split("\n")
    k = 0
    while k < len(lines):
        m = re.match(r"^ {7}((?:\|_..)+)\|( MEAN  S\.D\.)?", lines[k])
        if not m:
            k += 1
            continue
        columns = [m.group(1)[i + 2:i + 4].strip() for i in range(0, len(m.group(1)), 4)]
        means = m.group(2) is not None
        rows = []
        k += 1
        while k < len(lines) and re.match(r"^ {4}.. ", lines[k]) and len(lines[k]) >= 7 + 4 * len(columns):
            line = lines[k]
            values = [int(line[7 + 4 * c:11 + 4 * c]) for c in range(len(columns))]
            rest = line[7 + 4 * len(columns):]
            mean = sd = None
            if means:
                mean, sd = rest[0:6].strip(), rest[6:12].strip()
            rows.append((line[4:6].strip(), values, mean, sd))
            k += 1
        out.append((columns, rows))
    return out


def luminance(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check_tables(screen, root):
    figures = root.all("figure")
    marginals = [f for f in figures if "marginal" in f.attr("class")]
    tables = [f for f in figures if "crosstab" in f.attr("class")]
    shown = grids(screen)
    # Each counted table is printed as frequencies, then as row percentages.
    check(len(shown) == 2 * len(tables), "%d grids on the screen, %d tables on the page" % (len(shown), len(tables)))
    check(len(tables) > 1, "no cross-tabulation on the page")
    used = set()
    for n, table in enumerate(tables):
        where = "table %s" % table.attr("id")
        used.update(v for v in (table.attr("data-row"), table.attr("data-column"), table.attr("data-control")) if v)
        if 2 * n + 1 >= len(shown):
            break
        (columns, counts), (_, percents) = shown[2 * n], shown[2 * n + 1]
        heads = [th.attr("data-code") for th in table.all("thead")[0].all("th") if th.attr("data-code")]
        check(heads == columns, "%s: columns %s, the screen %s" % (where, heads, columns))
        rows = [tr for tr in table.all("tbody")[0].all("tr")]
        check([tr.attr("data-code") for tr in rows] == [r[0] for r in counts], "%s: rows differ" % where)
        for tr, (code, values, mean, sd), (_, pct, _, _) in zip(rows, counts, percents):
            cells = tr.all("td", "count")
            page_counts = [int(td.attr("data-count")) for td in cells if td.attr("data-count")]
            page_pct = [int(td.attr("data-percent")) for td in cells if td.attr("data-percent")]
            check(page_counts == values, "%s row %s: counts %s, the screen %s" % (where, code, page_counts, values))
            check(page_pct == pct, "%s row %s: percents %s, the screen %s" % (where, code, page_pct, pct))
            m = tr.all("td", "mean")[0].text.strip()
            s = tr.all("td", "sd")[0].text.strip()
            if m == "\u2013":
                check(mean == "0.00", "%s row %s: a dash where the screen has mean %s" % (where, code, mean))
            else:
                check((m, s) == (mean, sd), "%s row %s: mean %s %s, the screen %s %s" % (where, code, m, s, mean, sd))
            # The chart: the row's bar, its parts the row's counts.
            bars = [g for g in table.all("g", "bar") if g.attr("data-code") == code]
            if check(len(bars) == 1, "%s: no bar for row %s" % (where, code)):
                parts = {g.attr("data-code"): int(g.attr("data-count")) for g in bars[0].all("g", "part")}
                want = {c: v for c, v in zip(columns, values) if v}
                check(parts == want, "%s row %s: chart parts %s, counts %s" % (where, code, parts, want))
        key = table.all("ul", "key")
        if check(len(key) == 1, "%s: no key of the column codes" % where):
            items = key[0].all("li")
            check([li.attr("data-code") for li in items] == columns, "%s: the key's codes differ" % where)
            for li in items:
                check(len(li.text.split()) >= 2, "%s: the key gives code %s no label" % (where, li.attr("data-code")))
                check(li.all("span", "swatch"), "%s: the key gives code %s no colour" % (where, li.attr("data-code")))
        stats = table.all("table", "statistics")
        if check(stats, "%s: no statistics" % where):
            for tr in stats[0].all("tbody")[0].all("tr"):
                cells = tr.all("td")
                check(len(cells) == 3 and cells[2].text.strip().endswith("."),
                      "%s: a statistic without its sentence" % where)
    for m in marginals:
        where = "marginals of variable %s" % m.attr("data-variable")
        counts = {tr.attr("data-code"): int(tr.all("td")[2].text) for tr in m.all("tr") if tr.attr("data-code")}
        bars = {g.attr("data-code"): int(g.attr("data-count")) for g in m.all("g", "bar")}
        check(counts and bars == counts, "%s: chart %s, table %s" % (where, bars, counts))
        check(sum(counts.values()) <= 186, "%s: more cases than the sample" % where)
    check(set(m.attr("data-variable") for m in marginals) == used,
          "marginals of %s for the tables' variables %s" % (sorted(m.attr("data-variable") for m in marginals),
                                                             sorted(used)))


def types_of(folder):
    types = {}
    try:
        with open(folder + "/SAMPLE.TYP", encoding="latin-1") as f:
            for line in f:
                if line[:4].strip().isdigit():
                    types[line[:4].strip()] = line[5:].strip().upper()
    except OSError:
        pass
    return types


def check_maps(root, folder):
    types = types_of(folder)
    figures = root.all("figure")
    check(len(figures) == 6, "%d maps on the page, 6 drawn" % len(figures))
    ordered_seen = False
    for f in figures:
        title = f.all("h2")[0].text
        variable = re.match(r"Variable (\d+)", title).group(1)
        points = [g for g in f.all("g") if g.attr("data-case")]
        legend = [tr for tr in f.all("tr") if tr.attr("data-code")]
        check(legend, "map of variable %s: no legend" % variable)
        colour = {}
        for tr in legend:
            code = tr.attr("data-code")
            count = int(tr.all("td")[2].text)
            mine = [p for p in points if p.attr("data-code") == code]
            check(count == len(mine), "map of variable %s code %s: legend %d, points %d" % (variable, code, count,
                                                                                               len(mine)))
            marks = [n for n in tr.all("circle") + tr.all("rect") + tr.all("path")]
            colour[code] = marks[0].attr("fill") if marks else ""
            for p in mine:
                fills = [n.attr("fill") for n in p.all("circle") + p.all("rect") + p.all("path")]
                check(fills and fills[0] == colour[code], "map of variable %s: a point of code %s in another colour"
                      % (variable, code))
            check(tr.all("td")[3].text.strip() != "", "map of variable %s code %s: no label" % (variable, code))
        codes = [c for c in colour if c != "." and not c.startswith("-")]
        if types.get(variable) in ("ORDINAL", "CONTINUOUS"):
            ordered_seen = True
            light = [luminance(colour[c]) for c in codes]
            check(all(a > b for a, b in zip(light, light[1:])),
                  "map of ordered variable %s: colours not light to dark in the codes' order" % variable)
        elif types.get(variable) == "NOMINAL":
            check(len(set(colour[c] for c in codes)) == len(codes), "map of variable %s: codes share colours" % variable)
    check(ordered_seen, "no ordered variable among the maps (the sample's SAMPLE.TYP)")


def check_escaped(root):
    check(not root.all("script"), "the escaped page has a script element")
    check(not any(n.tag in ("b", "cities", "size", "invented") for n in root.all("b") + root.all("cities")),
          "database markup became elements")
    text = root.text
    for raw in ("<script>alert('x')</script>", "Settlement <size> & \"order\"", "Towns & <cities>",
                "Ten <invented> societies & \"three\" coded variables"):
        check(raw in text, "the escaped page does not show %r as text" % raw)


def main():
    screen_path, tables, maps, escaped, folder = sys.argv[1:6]
    with open(screen_path, encoding="latin-1") as f:
        screen = f.read()
    check_tables(screen, dom(tables))
    check_maps(dom(maps), folder)
    check_escaped(dom(escaped))
    for f in failures:
        print(f)
    if not failures:
        print("the pages render with every table, chart, key and legend of the session")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
