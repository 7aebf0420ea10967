// The list controls: their rows, cells and columns, the dividers between the headings, and the
// rows laid out and scrolled to once an event is over.

Object.assign(LibraryManager.library.$Page, {
  // A list control's element: its heading, its rows and the mouse on them.
  makeList: function (handle, c, flags, label) {
    var el = document.createElement('div');
    var grid = (flags & Page.Flag.Grid) !== 0;
    el.className = 'pg-ctl pg-list' + (flags & Page.Flag.ListMode ? ' pg-listmode' : '') +
                   (grid ? ' pg-grid' : '') + (flags & Page.Flag.NoScroll ? ' pg-noscroll' : '');
    c.noScroll = (flags & Page.Flag.NoScroll) !== 0;
    el.setAttribute('role', grid ? 'grid' : 'listbox');
    el.setAttribute('aria-label', label);
    if (flags & Page.Flag.Header) {
      var head = document.createElement('div');
      head.className = 'pg-head';
      head.setAttribute('role', 'row');
      el.appendChild(head);
      c.head = head;
    }
    var rows = document.createElement('div');
    rows.className = 'pg-rows';
    if (grid) rows.setAttribute('role', 'rowgroup');
    el.appendChild(rows);
    c.rows = rows;
    c.grid = grid;
    if (grid) {
      el.addEventListener('scroll', function () {
        c.scrolled = el.scrollTop;
        Page.revealNear(c);
      });
    }
    el.addEventListener('dblclick', function (e) {
      if (!e.target.classList.contains('pg-divider')) return;
      var column = +e.target.getAttribute('data-column');
      Page.push({type: Page.Event.ColumnFit, handle: handle, row: column,
                 key: Page.fittedWidth(c, column)});
    });
    // A cell cut off at its column's edge shows its whole text when pointed at.
    el.addEventListener('mouseover', function (e) {
      var cell = e.target.closest ? e.target.closest('.pg-cell') : null;
      if (!cell) return;
      if (cell.scrollWidth > cell.clientWidth) {
        cell.title = cell.textContent;
        // A row kept aside for reuse loses its tips only when it has one.
        cell.parentNode.titled = true;
      } else {
        cell.removeAttribute('title');
      }
    });
    c.checks = (flags & Page.Flag.CheckBoxes) !== 0;
    el.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    el.addEventListener('mousedown', function (e) {
      if (e.button !== 0 && e.button !== 2) return;
      e.preventDefault();
      if (e.button === 2) {
        // The right button on a row or beside the rows; the presenter decides what it does.
        var pressed = e.target.closest('.pg-row');
        Page.push({type: Page.Event.RowPress, handle: handle, flags: Page.Press.RightButton,
                   row: pressed ? c.list.indexOf(pressed) : -1});
        return;
      }
      // Only a list with a heading has dividers.
      if (c.head) {
        if (e.target.classList.contains('pg-divider')) {
          Page.dragDivider(handle, c, e);
          return;
        }
        if (e.target.closest('.pg-head')) return;
      }
      var rowEl = e.target.closest('.pg-row');
      var row = rowEl ? c.list.indexOf(rowEl) : -1;
      var onBox = !!(rowEl && e.target.closest('.pg-box'));
      Page.push({type: Page.Event.RowPress, handle: handle, row: row,
                 flags: onBox ? Page.Press.OnCheckBox : 0});
    });
    return el;
  },

  // The style of each column's cells, for as many columns as a list may have.
  columnRules: function (count) {
    var rules = '';
    for (var i = 0; i < count; i++) {
      rules += '.pg-c' + i + '{width:var(--w' + i + ',100%)}';
    }
    return rules;
  },

  // The columns' widths in pixels, for the heading's grid and for each row's cells.
  setColumnWidths: function (c, widths) {
    c.widths = widths;
    var total = 0;
    for (var i = 0; i < widths.length; i++) {
      c.el.style.setProperty('--w' + i, widths[i] + 'px');
      total += widths[i];
    }
    c.el.style.setProperty('--total', total + 'px');
    c.el.style.setProperty('--cols', widths.map(function (w) { return w + 'px'; }).join(' '));
    c.list.forEach(function (r) {
      for (var i = 0; i < r.cells.length; i++) Page.fitCell(c, r.cells[i], i);
    });
  },

  // A cell is cut at its column's edge, with an ellipsis, only when its text is wider than
  // the column: a clip on every cell would cost the page more to draw than all the rows. A
  // text is measured only when it may be that wide.
  fitCell: function (c, cell, column) {
    if (!c.grid || !cell.firstChild) return;
    // The page's own layout may differ from the measure by a fraction of a pixel.
    var room = (c.widths ? c.widths[column] : Infinity) - Page.cellPadding - 1;
    var text = cell.firstChild.data;
    if (text && cell.textWidth === undefined && Page.widthBound(c, text) > room) {
      cell.textWidth = Page.textWidth(c, text);
    }
    var cut = !!text && cell.textWidth !== undefined && cell.textWidth > room;
    if (cut !== cell.classList.contains('pg-cut')) cell.classList.toggle('pg-cut', cut);
  },

  // Left and right padding of a cell, as in the style above.
  cellPadding: 8,

  // A text's width in a list's font, measured without laying out the page.
  textWidth: function (c, text) {
    if (!Page.ruler) Page.ruler = document.createElement('canvas').getContext('2d');
    if (!c.font) {
      var style = getComputedStyle(c.el);
      c.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' +
               style.fontFamily;
    }
    // A list filled again mostly shows texts it showed before; a few thousand short ones are
    // remembered.
    var kept = text.length <= 256;
    if (!c.widthOf || c.widthOf.size >= 4096) c.widthOf = new Map();
    var width = kept ? c.widthOf.get(text) : undefined;
    if (width === undefined) {
      if (Page.rulerFont !== c.font) Page.ruler.font = Page.rulerFont = c.font;
      width = Page.ruler.measureText(text).width;
      if (kept) c.widthOf.set(text, width);
    }
    return width;
  },

  // At least a text's width, found without measuring it: a text of printable ASCII is no
  // wider than its letters' widths added up, with a pixel to spare; any other may be of any
  // width.
  widthBound: function (c, text) {
    if (!/^[ -~]*$/.test(text)) return Infinity;
    var widths = c.letterWidths;
    if (!widths) {
      widths = c.letterWidths = [];
      for (var code = 32; code < 127; code++) {
        widths[code] = Page.textWidth(c, String.fromCharCode(code));
      }
    }
    var width = 1;
    for (var i = 0; i < text.length; i++) width += widths[text.charCodeAt(i)];
    return width;
  },

  // Lays out a grid's rows in view and two beyond each edge. The scroll offset and height
  // are those last known, as reading them would lay the page out midway.
  revealNear: function (c) {
    if (!c.grid || !c.rowHeight) return;
    var first = Math.max(0, Math.floor((c.scrolled || 0) / c.rowHeight) - 2);
    var last = Math.min(c.list.length, first + Math.ceil((c.height || 0) / c.rowHeight) + 4);
    for (var i = first; i < last; i++) Page.reveal(c.list[i]);
  },

  pending: [],

  // Puts the lists built off the page back in place and scrolls their focused rows into
  // view, once the event is over, so that the page is not laid out midway.
  flush: function () {
    Page.pending.forEach(function (c) {
      if (!c.rows.isConnected && c.el.isConnected) c.el.appendChild(c.rows);
      // Fitted again only when its rows or columns changed: a change of state moves nothing.
      if (c.refit && c.perColumn !== undefined) Page.flowRows(c);
      // The row given the focus last, if it still has it: looking for it among the rows is
      // slower.
      var focused = c.focused;
      if (focused && (focused.parentNode !== c.rows || !focused.classList.contains('pg-focus'))) {
        focused = c.focused = null;
      }
      if (focused) {
        c.el.setAttribute('aria-activedescendant', focused.id);
        // A list that cannot scroll shows every row already.
        if (!c.noScroll) focused.scrollIntoView({block: 'nearest', inline: 'nearest'});
      }
      Page.revealNear(c);
      if (c.grid && c.farRows) Page.revealRest(c);
    });
    Page.pending = [];
  },

  // The rest of a grid's rows are laid out a few at a time once the rows in view are shown,
  // so that every text is there for a screen reader and the page's search. A list knows
  // whether rows far from view came since it last found none (farRows).
  revealRest: function (c) {
    if (c.revealing) return;
    c.revealing = true;
    function step() {
      var done = 0;
      for (var i = 0; i < c.list.length && done < 24; i++) {
        if (Page.reveal(c.list[i])) ++done;
      }
      if (done) requestAnimationFrame(function () { setTimeout(step, 0); });
      else c.revealing = c.farRows = false;
    }
    requestAnimationFrame(function () { setTimeout(step, 0); });
  },

  // A new row of a grid, whose template's class keeps it from being laid out, counted far from
  // view until it is revealed.
  startFar: function (c, r) {
    r.far = c.grid;
    if (c.grid) c.farRows = true;
  },

  // A row far from view laid out; whether it was far. Rows know it, as reading their classes
  // for every row in view would cost more.
  reveal: function (r) {
    if (!r.far) return false;
    r.classList.remove('pg-far');
    r.far = false;
    return true;
  },

  later: function (c) {
    if (Page.pending.indexOf(c) < 0) Page.pending.push(c);
  },

  setAttr: function (el, name, value) {
    // An attribute set to the value it has would still make the browser match styles again.
    if (el.getAttribute(name) !== value) el.setAttribute(name, value);
  },

  // A divider follows the mouse while it is held; the width is the control's when let go.
  dragDivider: function (handle, c, down) {
    var column = +down.target.getAttribute('data-column');
    var header = down.target.parentNode;
    var start = header.getBoundingClientRect().width;
    var widths = (c.widths || []).slice();
    function width(e) { return Math.max(0, Math.round(start + e.clientX - down.clientX)); }
    function move(e) {
      widths[column] = width(e);
      Page.setColumnWidths(c, widths);
    }
    function up(e) {
      document.removeEventListener('mousemove', move, true);
      document.removeEventListener('mouseup', up, true);
      Page.push({type: Page.Event.ColumnWidth, handle: handle, row: column, key: width(e)});
    }
    document.addEventListener('mousemove', move, true);
    document.addEventListener('mouseup', up, true);
  },

  // The widest text of a column, its heading among them, shown whole.
  fittedWidth: function (c, column) {
    var widest = 0;
    var probe = document.createElement('span');
    probe.className = 'pg-cell';
    probe.style.cssText = 'position:absolute;visibility:hidden;overflow:visible';
    c.el.appendChild(probe);
    var texts = [c.head ? c.head.children[column].textContent : ''];
    Array.prototype.forEach.call(c.rows.children, function (r) {
      if (r.cells && r.cells[column]) texts.push(r.cells[column].textContent);
    });
    texts.forEach(function (t) {
      probe.textContent = t;
      widest = Math.max(widest, probe.getBoundingClientRect().width);
    });
    probe.remove();
    return Math.ceil(widest) + 2;
  },

  // Rows flow into columns of as many rows as the list's height holds. A list that cannot
  // scroll has as many columns as its outer width holds at its column width; where the
  // page's font, scroll bars or scale leave too little room, its rows and columns shrink to
  // the area inside its edges, so that every row shows whole, a name cut short with an
  // ellipsis and shown whole in its tip.
  flowRows: function (c) {
    // A list that cannot scroll has no scroll bar: its area is known without laying out the
    // page, which the first frame would then have to do again.
    var height = c.noScroll ? c.height - 2 * c.edge : c.el.clientHeight;
    var rowHeight = c.rowHeight;
    c.perColumn = Math.max(1, Math.floor(height / rowHeight));
    if (c.noScroll && c.columnWidth > 0) {
      var columns = Math.max(1, Math.floor(c.width / c.columnWidth));
      var needed = Math.ceil(c.list.length / columns);
      if (c.perColumn < needed) {
        c.perColumn = needed;
        rowHeight = Math.floor(height / needed * 100) / 100;
      }
      var inner = c.width - 2 * c.edge;
      var width = Math.min(c.columnWidth, Math.floor(inner / columns * 100) / 100);
      c.rows.style.gridAutoColumns = width + 'px';
      c.el.style.setProperty('--row', rowHeight + 'px');
      c.shownRowHeight = rowHeight;
    }
    c.rows.style.gridTemplateRows = 'repeat(' + c.perColumn + ', ' + rowHeight + 'px)';
    c.refit = false;
  },

  // A list that cannot scroll is fitted again once the event is over.
  refitLater: function (c) {
    if (!c.noScroll) return;
    c.refit = true;
    Page.later(c);
  },

  // A single-line cell shows a line break inside its text as a mark, within its row.
  oneLine: function (text) {
    return /[\n\r\v\f\u0085\u2028\u2029]/.test(text) ?
        text.replace(/\r\n|[\n\r\v\f\u0085\u2028\u2029]/g, '\u21b5') : text;
  },

  // The row elements in order, kept beside the page: looking one up among the children of a
  // list being refilled is slower.
  rowEl: function (c, row) { return c.list[row] || null; },

  // A new row element, not yet in the list.
  newRow: function (c) {
    if (!c.rowTemplate) {
      // Every row of a list begins alike: made once, copied for each row.
      var t = document.createElement('div');
      t.className = c.grid ? 'pg-row pg-far' : 'pg-row';
      t.setAttribute('role', c.grid ? 'row' : 'option');
      t.setAttribute('aria-selected', 'false');
      if (c.checks && !c.grid) {
        var box = document.createElement('span');
        box.className = 'pg-box';
        t.appendChild(box);
      }
      // A cell for each column of a grid, each with its text node, which the row's texts then
      // only change.
      for (var i = 0; i < (c.grid ? Math.max(1, c.columns) : 1); i++) {
        var cell = Page.newCell(c, i);
        cell.appendChild(document.createTextNode(''));
        t.appendChild(cell);
      }
      c.rowTemplate = t;
      c.firstCell = t.childElementCount - (c.grid ? Math.max(1, c.columns) : 1);
    }
    var r = c.rowTemplate.cloneNode(true);
    Page.startFar(c, r);
    r.cells = [];
    for (var n = c.firstCell ? r.firstChild.nextSibling : r.firstChild; n; n = n.nextSibling) {
      r.cells.push(n);
    }
    return r;
  },

  // The cell of a row's column, empty.
  newCell: function (c, column) {
    return Page.element('span', c.grid ? 'pg-cell pg-gc pg-c' + column : 'pg-cell', undefined,
                        c.grid ? {role: 'gridcell'} : undefined);
  },

  // A row's cell shows a text, its line breaks marked already (oneLine).
  setCell: function (c, r, column, shown) {
    var cells = r.cells;
    while (cells.length <= column) {
      var cell = Page.newCell(c, cells.length);
      r.appendChild(cell);
      cells.push(cell);
    }
    var cell = cells[column];
    var node = cell.firstChild;
    if (!node) cell.appendChild(document.createTextNode(shown));
    else if (node.data !== shown) node.data = shown;
    else return;
    if (c.grid) {
      cell.textWidth = undefined;
      Page.fitCell(c, cell, column);
    }
  },

  // A row taken out of its list.
  dropRow: function (c, r) {
    if (r.id && c.el.getAttribute('aria-activedescendant') === r.id) {
      c.el.removeAttribute('aria-activedescendant');
    }
    r.remove();
  },

  // Rows a refill took away, kept aside for the new rows of the next ones in the places the
  // presenter gives: a rune ticked again brings back the rows it took, made already. The
  // presenter knows which row shows which texts, so that their texts are not sent again.
  keepSpare: function (c, r, place) {
    if (!c.spares) c.spares = [];
    // Its cells were fitted to the columns as they are now.
    r.fitWidths = c.widths;
    c.spares[place] = r;
  },

  // The row kept aside in a place, made a new row again.
  takeSpare: function (c, place) {
    var r = c.spares[place];
    c.spares[place] = undefined;
    r.className = c.rowTemplate.className;
    Page.startFar(c, r);
    // A grid's rows have no check box.
    if (!c.grid) r.removeAttribute('aria-checked');
    Page.setAttr(r, 'aria-selected', 'false');
    if (r.id) r.removeAttribute('id');
    if (r.titled) {
      for (var i = 0; i < r.cells.length; i++) r.cells[i].removeAttribute('title');
      r.titled = false;
    }
    // The columns may have been given other widths since.
    if (r.fitWidths !== c.widths) {
      for (var k = 0; k < r.cells.length; k++) Page.fitCell(c, r.cells[k], k);
    }
    return r;
  },

  clearRows: function (c) {
    // A list emptied is usually filled again at once: its new rows are built off the page and
    // put in place in one go when the loop is idle again.
    if (c.rows.isConnected) {
      var fresh = c.rows.cloneNode(false);
      c.rows.remove();
      c.rows = fresh;
      Page.later(c);
    } else {
      c.rows.textContent = '';
    }
    c.list = [];
    c.el.removeAttribute('aria-activedescendant');
    Page.refitLater(c);
  },

  // checked: 1 checked, 0 unchecked, -1 no check box.
  setRowState: function (c, handle, r, checked, selected, focused) {
    if (checked >= 0 && !c.grid) Page.setAttr(r, 'aria-checked', checked ? 'true' : 'false');
    else r.removeAttribute('aria-checked');
    Page.setAttr(r, 'aria-selected', selected ? 'true' : 'false');
    var was = r.classList.contains('pg-focus');
    if (focused && !was) {
      r.classList.add('pg-focus');
      c.focused = r;
      r.id = 'pg-r' + handle + '-' + (++Page.rowIds || (Page.rowIds = 1));
      // Scrolled into view by flush, when the event is over.
      Page.later(c);
    } else if (!focused && was) {
      r.classList.remove('pg-focus');
      if (c.el.getAttribute('aria-activedescendant') === r.id) c.el.removeAttribute('aria-activedescendant');
      r.removeAttribute('id');
    }
  },

  // The presenter's texts come as UTF-8 in its memory, decoded in one go; a byte-order mark is
  // part of a text.
  decoder: null,
  decode: function (from, bytes) {
    if (!Page.decoder) Page.decoder = new TextDecoder('utf-8', {ignoreBOM: true});
    return bytes ? Page.decoder.decode(HEAPU8.subarray(from, from + bytes)) : '';
  },
});

mergeInto(LibraryManager.library, {
  web_set_columns: function (handle, count, headings, widths) {
    var c = Page.control(handle);
    if (!c) return;
    var cols = [];
    // Rows made from now on have a cell for each column.
    c.columns = count;
    c.rowTemplate = null;
    c.spares = null;
    if (c.head) c.head.textContent = '';
    for (var i = 0; i < count; i++) {
      var w = HEAP32[(widths >> 2) + i];
      cols.push(w);
      if (c.head) {
        var h = document.createElement('div');
        h.setAttribute('role', 'columnheader');
        h.textContent = UTF8ToString(HEAP32[(headings >> 2) + i]);
        var divider = document.createElement('span');
        divider.className = 'pg-divider';
        divider.setAttribute('data-column', i);
        h.appendChild(divider);
        c.head.appendChild(h);
      }
    }
    if (count > 1 || c.grid) Page.setColumnWidths(c, cols);
    else c.el.style.setProperty('--cols', '100%');
    // A list in list mode has one width for every column its rows flow into; a name wider than
    // that widens its column rather than being cut, as the page's font may be wider.
    if (c.perColumn !== undefined && count > 0 && HEAP32[widths >> 2] > 0) {
      c.columnWidth = HEAP32[widths >> 2];
      if (c.noScroll) Page.refitLater(c);
      else c.rows.style.gridAutoColumns = 'minmax(' + c.columnWidth + 'px, max-content)';
    }
  },

  web_insert_row: function (handle, row) {
    var c = Page.control(handle);
    if (!c) return;
    var r = Page.newRow(c);
    if (row >= c.list.length) {
      c.rows.appendChild(r);
      c.list.push(r);
    } else {
      c.rows.insertBefore(r, c.list[row]);
      c.list.splice(row, 0, r);
    }
    if (c.grid) Page.later(c);
    Page.refitLater(c);
  },

  web_remove_row: function (handle, row) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (!r) return;
    Page.dropRow(c, r);
    c.list.splice(row, 1);
    Page.refitLater(c);
  },

  web_clear_rows: function (handle) {
    var c = Page.control(handle);
    if (c) Page.clearRows(c);
  },

  web_set_cell_text: function (handle, row, column, text, textBytes) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (r) Page.setCell(c, r, column, Page.oneLine(Page.decode(text, textBytes)));
  },

  web_set_row_state: function (handle, row, checked, selected, focused) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (r) Page.setRowState(c, handle, r, checked, selected, focused);
  },

  // A list's rows drawn again in one pass: rows holds the new row count, the old one and the
  // texts per new row; for each old row whether it stays (-2), goes (-1) or goes kept aside
  // in a place; then for each row the old row kept there (-1: a new row, below -1: the row
  // kept aside in place -2 - n) and its state (check box + 1, 4 selected, 8 focused, 16
  // drawn again), and for a new row the lengths of its texts, which follow one another in
  // texts. New rows between two kept ones go in together.
  web_refill_rows: function (handle, rows, texts, textBytes) {
    var c = Page.control(handle);
    if (!c) return;
    var at = rows >> 2;
    var count = HEAP32[at], oldCount = HEAP32[at + 1], columns = HEAP32[at + 2];
    at += 3;
    var old = c.list;
    var kept = false;
    for (var j = 0; j < oldCount && !kept; j++) kept = HEAP32[at + j] === -2;
    if (kept) {
      for (j = 0; j < oldCount; j++) {
        var to = HEAP32[at + j];
        if (to === -2) continue;
        Page.dropRow(c, old[j]);
        if (to >= 0) Page.keepSpare(c, old[j], to);
      }
    } else if (old.length) {
      // Nothing stays: the list is built anew.
      Page.clearRows(c);
    }
    at += oldCount;
    var all = textBytes ? Page.decode(texts, textBytes) : '';
    var pos = 0;
    var list = new Array(count);
    // The new rows since the last kept row: the first alone, more in a fragment, so that a row
    // that comes alone is one insertion.
    var first = null, batch = null;
    for (var i = 0; i < count; i++) {
      var from = HEAP32[at], state = HEAP32[at + 1];
      at += 2;
      var r;
      if (from >= 0) {
        r = old[from];
        if (first) {
          c.rows.insertBefore(batch || first, r);
          first = batch = null;
        }
      } else {
        if (from < -1) {
          r = Page.takeSpare(c, -2 - from);
        } else {
          r = Page.newRow(c);
          for (var col = 0; col < columns; col++) {
            var n = HEAP32[at++];
            if (n || col === 0) Page.setCell(c, r, col, Page.oneLine(all.substr(pos, n)));
            pos += n;
          }
        }
        if (!first) {
          first = r;
        } else {
          if (!batch) {
            batch = document.createDocumentFragment();
            batch.appendChild(first);
          }
          batch.appendChild(r);
        }
      }
      if (state & 16) {
        Page.setRowState(c, handle, r, (state & 3) - 1, (state & 4) !== 0, (state & 8) !== 0);
      }
      list[i] = r;
    }
    if (first) c.rows.appendChild(batch || first);
    c.list = list;
    if (c.grid) Page.later(c);
    Page.refitLater(c);
  },

  // How the list is scrolled: whole rows per page (per column in list mode), the top row and
  // the whole columns shown.
  web_list_view: function (handle, view) {
    var c = Page.control(handle);
    var out = view >> 2;
    HEAP32[out] = 1;
    HEAP32[out + 1] = 0;
    HEAP32[out + 2] = 1;
    if (!c || !c.rowHeight) return;
    if (c.perColumn) {
      var width = c.rows.firstChild ? c.rows.firstChild.offsetWidth : 0;
      HEAP32[out] = c.perColumn;
      if (width > 0) {
        HEAP32[out + 1] = Math.round(c.el.scrollLeft / width) * c.perColumn;
        HEAP32[out + 2] = Math.max(1, Math.floor(c.el.clientWidth / width));
      }
      return;
    }
    var h = c.el.clientHeight;
    if (c.head) h -= c.head.offsetHeight;
    HEAP32[out] = Math.max(1, Math.floor(h / c.rowHeight));
    HEAP32[out + 1] = Math.ceil(c.el.scrollTop / c.rowHeight);
  },

  web_fitted_width: function (handle, column) {
    var c = Page.control(handle);
    return c && c.head && column < c.head.children.length ? Page.fittedWidth(c, column) : -1;
  },
});
