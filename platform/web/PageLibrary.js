// The page's side of the web presenter: real elements for the dialog and its controls, the
// queue of the user's input for the modal loop, the modal message box, the notice when the
// dialog has ended, and the user's data files. It knows nothing of the program: every text,
// size and name comes from the presenter.

var PageLibrary = {
  $Page: {
    started: false,
    events: [],
    wake: null,
    boxOpen: false,
    restart: null,
    frame: null,
    client: null,
    controls: [],
    folders: 0,
    running: false,
    onIdle: null,

    css:
      'body{margin:0;background:#3a6ea5;font:13px sans-serif;min-height:100vh}' +
      '.pg-bar{display:flex;gap:8px;align-items:center;padding:6px 10px;background:#d4d0c8;' +
      'border-bottom:1px solid #808080;font:12px sans-serif}' +
      '.pg-bar small{color:#333}' +
      '.pg-desk{display:flex;justify-content:center;padding:24px 8px}' +
      '.pg-win{background:#d4d0c8;border:2px outset #fff;box-shadow:2px 2px 8px rgba(0,0,0,.4)}' +
      '.pg-title{display:flex;align-items:center;height:20px;padding:0 3px;color:#fff;' +
      'background:linear-gradient(90deg,#0a246a,#a6caf0);font-weight:bold;user-select:none}' +
      '.pg-title span{flex:1;padding-left:3px;white-space:nowrap;overflow:hidden}' +
      '.pg-icon-small{width:16px;height:16px;flex:none}' +
      '.pg-close{width:18px;height:16px;padding:0;border:2px outset #fff;background:#d4d0c8;' +
      'position:relative}' +
      '.pg-close::before,.pg-close::after{content:"";position:absolute;left:3px;top:6px;' +
      'width:8px;height:2px;background:#000;transform:rotate(45deg)}' +
      '.pg-close::after{transform:rotate(-45deg)}' +
      '.pg-client{position:relative;overflow:hidden}' +
      '.pg-ctl{position:absolute;box-sizing:border-box;margin:0;font:inherit}' +
      '.pg-ctl[hidden]{display:none}' +
      '.pg-btn{background:#d4d0c8;border:2px outset #fff;padding:0;color:#000}' +
      '.pg-btn.pg-def{outline:1px solid #000;outline-offset:-1px}' +
      '.pg-btn:focus-visible,.pg-btn:focus{outline:1px dotted #000;outline-offset:-4px}' +
      '.pg-btn:disabled{color:#808080}' +
      '.pg-label{display:flex;align-items:center;overflow:hidden;white-space:pre}' +
      '.pg-centre{justify-content:center;text-align:center}' +
      '.pg-sunken{border:1px solid;border-color:#808080 #fff #fff #808080}' +
      '.pg-list.pg-sunken,.pg-edit.pg-sunken{border:2px inset #fff}' +
      '.pg-edit{resize:none;background:#fff;color:#000;padding:2px;white-space:pre-wrap}' +
      '.pg-list{background:#fff;overflow:auto;outline:none;user-select:none;cursor:default}' +
      '.pg-rows{display:flex;flex-direction:column;min-width:max-content}' +
      '.pg-listmode .pg-rows{display:grid;grid-auto-flow:column;grid-auto-columns:max-content;' +
      'min-width:0;width:max-content}' +
      '.pg-row{display:flex;align-items:center;white-space:pre;box-sizing:border-box;' +
      'padding:0 2px;border:1px solid transparent;height:var(--row)}' +
      '.pg-listmode .pg-row{padding-right:4px}' +
      '.pg-row[aria-selected=true]{background:#c0c0c0}' +
      '.pg-list:focus .pg-row[aria-selected=true]{background:#0a246a;color:#fff}' +
      '.pg-list:focus .pg-row.pg-focus{border:1px dotted #808080}' +
      '.pg-box{flex:none;width:11px;height:11px;margin-right:3px;border:1px solid #808080;' +
      'background:#fff;box-sizing:border-box;position:relative}' +
      '.pg-row[aria-checked=true] .pg-box::after{content:"";position:absolute;left:3px;top:0;' +
      'width:3px;height:6px;border:solid #000;border-width:0 2px 2px 0;transform:rotate(45deg)}' +
      '.pg-head{display:grid;grid-template-columns:var(--cols,100%)}' +
      // A grid's row is as wide as its columns, each cell as wide as its column: a row of fixed
      // widths, which the page lays out far faster than a grid in every row, with no layer or
      // clip of its own to draw. Its size and layout are its own, so that rows moved up or down
      // by rows coming or going are not laid out or styled again.
      '.pg-grid .pg-row{width:var(--total,100%);contain:size layout style}' +
      '.pg-cell{white-space:pre;padding:0 4px}' +
      '.pg-cut{overflow:hidden;text-overflow:ellipsis}' +
      // A grid's rows far from view are not laid out until scrolled near, from their first
      // frame on; their size is fixed by their height and the columns' widths.
      '.pg-row.pg-far{content-visibility:hidden}' +
      '.pg-gc{flex:none;box-sizing:border-box;' +
      'line-height:calc(var(--row) - 2px)}' +
      '.pg-head{position:sticky;top:0;z-index:1;background:#d4d0c8;min-width:max-content}' +
      '.pg-head div{border:1px outset #fff;padding:0 4px;overflow:hidden;white-space:nowrap;' +
      'position:relative}' +
      '.pg-divider{position:absolute;top:0;right:-1px;width:6px;height:100%;cursor:col-resize}' +
      '.pg-shade{position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
      'background:rgba(0,0,0,.15);z-index:10}' +
      '.pg-box-win{min-width:260px;max-width:520px;background:#d4d0c8;border:2px outset #fff;' +
      'box-shadow:2px 2px 8px rgba(0,0,0,.4);font:13px sans-serif}' +
      '.pg-box-body{display:flex;gap:14px;align-items:flex-start;padding:14px 16px}' +
      '.pg-box-body p{margin:6px 0;white-space:pre-wrap;overflow-wrap:anywhere}' +
      '.pg-box-foot{display:flex;justify-content:center;padding:0 0 12px}' +
      '.pg-box-foot button{min-width:76px;height:24px}' +
      '.pg-icon{flex:none;width:32px;height:32px}' +
      '.pg-ended{margin:40px auto;max-width:420px;padding:16px;background:#d4d0c8;' +
      'border:2px outset #fff;text-align:center}' +
      '.pg-drop{outline:4px dashed #fff;outline-offset:-8px}',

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
    // the column: a clip on every cell would cost the page more to draw than all the rows.
    fitCell: function (c, cell, column) {
      if (!c.grid || cell.textWidth === undefined) return;
      var room = (c.widths ? c.widths[column] : Infinity) - Page.cellPadding;
      // The page's own layout may differ from the measure by a fraction of a pixel.
      var cut = cell.textWidth > room - 1;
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
      if (Page.rulerFont !== c.font) Page.ruler.font = Page.rulerFont = c.font;
      return Page.ruler.measureText(text).width;
    },

    ensure: function () {
      if (Page.started) return;
      Page.started = true;
      var style = document.createElement('style');
      style.textContent = Page.css + Page.columnRules(32);
      document.head.appendChild(style);

      var bar = document.createElement('div');
      bar.className = 'pg-bar';
      bar.setAttribute('role', 'toolbar');
      bar.setAttribute('aria-label', 'Page');
      var open = document.createElement('button');
      open.type = 'button';
      open.textContent = 'Open data files\u2026';
      var picker = document.createElement('input');
      picker.type = 'file';
      picker.multiple = true;
      picker.hidden = true;
      picker.setAttribute('aria-hidden', 'true');
      open.addEventListener('click', function () { picker.value = ''; picker.click(); });
      picker.addEventListener('change', function () { Page.takeFiles(picker.files); });
      var note = document.createElement('small');
      note.textContent = 'or drop them onto the page. They stay on this computer.';
      bar.appendChild(open);
      bar.appendChild(picker);
      bar.appendChild(note);
      document.body.appendChild(bar);
      Page.picker = picker;

      var desk = document.createElement('div');
      desk.className = 'pg-desk';
      document.body.appendChild(desk);
      Page.desk = desk;

      document.addEventListener('dragover', function (e) {
        e.preventDefault();
        if (!Page.boxOpen) document.body.classList.add('pg-drop');
      });
      document.addEventListener('dragleave', function () {
        document.body.classList.remove('pg-drop');
      });
      document.addEventListener('drop', function (e) {
        e.preventDefault();
        document.body.classList.remove('pg-drop');
        if (!Page.boxOpen && e.dataTransfer) Page.takeFiles(e.dataTransfer.files);
      });
      document.addEventListener('keydown', Page.onKey, true);
      document.addEventListener('keyup', function (e) {
        // A button would click on Space's release; the presenter pressed it already.
        if (e.key === ' ' && Page.handleOf(document.activeElement) >= 0) e.preventDefault();
      }, true);
    },

    // The user's files into a fresh working folder; the program starts again there.
    takeFiles: function (list) {
      var files = Array.prototype.slice.call(list || []);
      if (!files.length) return;
      Promise.all(files.map(function (f) {
        return f.arrayBuffer().then(function (b) { return {name: f.name, bytes: new Uint8Array(b)}; });
      })).then(function (read) {
        var number = ++Page.folders;
        var folder = '/data-' + number;
        FS.mkdir(folder);
        read.forEach(function (f) {
          // A name is one file of the folder, nothing else.
          if (!f.name || f.name === '.' || f.name === '..' || /[\/\0]/.test(f.name)) return;
          FS.writeFile(folder + '/' + f.name, f.bytes);
        });
        if (Page.restart) {
          var resolve = Page.restart;
          Page.restart = null;
          resolve(number);
        } else {
          Page.push({type: 6, row: number});
        }
      });
    },

    push: function (e) {
      if (Page.boxOpen && e.type !== 7) return;
      Page.events.push(e);
      if (Page.wake) {
        var wake = Page.wake;
        Page.wake = null;
        wake(Page.events.shift());
      }
    },

    handleOf: function (el) {
      var c = el && el.closest ? el.closest('[data-handle]') : null;
      return c && Page.frame && Page.frame.contains(c) ? +c.getAttribute('data-handle') : -1;
    },

    keyCodes: {Tab: 9, Enter: 13, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35,
               Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, F1: 112,
               F4: 115},

    onKey: function (e) {
      if (Page.boxOpen) return Page.boxKey(e);
      if (!Page.frame || !Page.running) return;
      var handle = Page.handleOf(document.activeElement);
      var inFrame = handle >= 0 || (Page.frame.contains(document.activeElement));
      if (!inFrame && e.key !== 'F1') return;
      var vk = Page.keyCodes[e.key] || 0;
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey || e.metaKey ? 2 : 0) | (e.altKey ? 4 : 0);
      var ch = 0;
      if (e.altKey && !e.ctrlKey) {
        var m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code || '');
        if (m) ch = (m[1] || m[2]).toLowerCase().charCodeAt(0);
      } else if (e.key && e.key.length <= 2 && e.key.codePointAt(0) >= 32 &&
                 String.fromCodePoint(e.key.codePointAt(0)) === e.key) {
        ch = e.key.codePointAt(0);
      }
      var dialogKey = vk === 9 || vk === 13 || vk === 27 || vk === 112 ||
                      (vk === 115 && e.altKey) || (e.altKey && !e.ctrlKey && ch);
      var kind = handle >= 0 ? Page.controls[handle].kind : -1;
      // The text box keeps its own keys (selection, copying); lists and buttons take theirs.
      var controlKey = (kind === 0 || kind === 3) && !(mods & 2) && (vk || ch);
      if (!dialogKey && !controlKey) return;
      e.preventDefault();
      e.stopPropagation();
      Page.push({type: 3, handle: handle, key: vk, mods: mods, ch: ch,
                 time: performance.now()});
    },

    control: function (handle) { return Page.controls[handle]; },

    // Lays out a grid's rows in view and two beyond each edge. The scroll offset and height
    // are those last known, as reading them would lay the page out midway.
    revealNear: function (c) {
      if (!c.grid || !c.rowHeight) return;
      var first = Math.max(0, Math.floor((c.scrolled || 0) / c.rowHeight) - 2);
      var last = Math.min(c.list.length, first + Math.ceil((c.height || 0) / c.rowHeight) + 4);
      for (var i = first; i < last; i++) {
        if (c.list[i].classList.contains('pg-far')) c.list[i].classList.remove('pg-far');
      }
    },

    pending: [],

    // Puts the lists built off the page back in place and scrolls their focused rows into
    // view, once the event is over, so that the page is not laid out midway.
    flush: function () {
      Page.pending.forEach(function (c) {
        if (!c.rows.isConnected && c.el.isConnected) c.el.appendChild(c.rows);
        var focused = c.rows.querySelector('.pg-focus');
        if (focused) {
          c.el.setAttribute('aria-activedescendant', focused.id);
          focused.scrollIntoView({block: 'nearest', inline: 'nearest'});
        }
        Page.revealNear(c);
        if (c.grid) Page.revealRest(c);
      });
      Page.pending = [];
    },

    // The rest of a grid's rows are laid out a few at a time once the rows in view are shown,
    // so that every text is there for a screen reader and the page's search.
    revealRest: function (c) {
      if (c.revealing) return;
      c.revealing = true;
      function step() {
        var done = 0;
        for (var i = 0; i < c.list.length && done < 24; i++) {
          if (c.list[i].classList.contains('pg-far')) {
            c.list[i].classList.remove('pg-far');
            ++done;
          }
        }
        if (done) requestAnimationFrame(function () { setTimeout(step, 0); });
        else c.revealing = false;
      }
      requestAnimationFrame(function () { setTimeout(step, 0); });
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
        Page.push({type: 8, handle: handle, row: column, key: width(e)});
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

    // Rows flow into columns of as many rows as the list's height holds.
    flowRows: function (c) {
      c.perColumn = Math.max(1, Math.floor(c.el.clientHeight / c.rowHeight));
      c.rows.style.gridTemplateRows = 'repeat(' + c.perColumn + ', ' + c.rowHeight + 'px)';
    },

    // The row elements in order, kept beside the page: looking one up among the children of a
    // list being refilled is slower.
    rowEl: function (c, row) { return c.list[row] || null; },

    setText: function (el, text, at) {
      el.textContent = '';
      var chars = Array.from(text);
      if (at < 0 || at >= chars.length) { el.textContent = text; return; }
      el.appendChild(document.createTextNode(chars.slice(0, at).join('')));
      var u = document.createElement('u');
      u.textContent = chars[at];
      el.appendChild(u);
      el.appendChild(document.createTextNode(chars.slice(at + 1).join('')));
    },

    icon: function () {
      var ns = 'http://www.w3.org/2000/svg';
      var svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('viewBox', '0 0 32 32');
      svg.setAttribute('class', 'pg-icon');
      svg.setAttribute('aria-hidden', 'true');
      var disc = document.createElementNS(ns, 'circle');
      disc.setAttribute('cx', '16'); disc.setAttribute('cy', '16'); disc.setAttribute('r', '14');
      disc.setAttribute('fill', '#d32020'); disc.setAttribute('stroke', '#7a0000');
      var cross = document.createElementNS(ns, 'path');
      cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
      cross.setAttribute('stroke', '#fff'); cross.setAttribute('stroke-width', '3.5');
      cross.setAttribute('stroke-linecap', 'round');
      svg.appendChild(disc);
      svg.appendChild(cross);
      return svg;
    },

    boxKey: function (e) {
      // Nothing behind the box takes input while it is open.
      e.preventDefault();
      e.stopPropagation();
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') {
        if (Page.boxOk) Page.boxOk();
      } else if (e.key === 'Tab' && Page.boxButton) {
        Page.boxButton.focus();
      }
    }
  },

  web_measure_font: function (face, pointSize, pWidth, pHeight) {
    Page.ensure();
    var span = document.createElement('span');
    span.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;line-height:normal';
    span.style.fontFamily = '"' + UTF8ToString(face) + '", sans-serif';
    span.style.fontSize = pointSize + 'pt';
    span.textContent = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    document.body.appendChild(span);
    var box = span.getBoundingClientRect();
    HEAPF64[pWidth >> 3] = box.width / 52;
    HEAPF64[pHeight >> 3] = box.height;
    span.remove();
  },

  web_create_frame: function (caption, width, height, face, pointSize, closeBox) {
    Page.ensure();
    var ended = document.querySelector('.pg-ended');
    if (ended) ended.remove();
    var win = document.createElement('div');
    win.className = 'pg-win';
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-modal', 'true');
    win.setAttribute('aria-labelledby', 'pg-caption');
    win.style.fontFamily = '"' + UTF8ToString(face) + '", sans-serif';
    win.style.fontSize = pointSize + 'pt';
    var title = document.createElement('div');
    title.className = 'pg-title';
    var text = document.createElement('span');
    text.id = 'pg-caption';
    text.textContent = UTF8ToString(caption);
    title.appendChild(text);
    if (closeBox) {
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'pg-close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', function () { Page.push({type: 5}); });
      title.appendChild(close);
    }
    var client = document.createElement('div');
    client.className = 'pg-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    win.appendChild(title);
    win.appendChild(client);
    // A press on the dialog's background, a label or the title bar leaves the focus where it
    // was, as in a dialog on the desktop; the controls that take the focus take it themselves.
    win.addEventListener('mousedown', function (e) {
      var handle = Page.handleOf(e.target);
      var kind = handle >= 0 ? Page.controls[handle].kind : -1;
      if (kind !== 0 && kind !== 2 && kind !== 3) e.preventDefault();
    });
    Page.desk.appendChild(win);
    Page.frame = win;
    Page.client = client;
    Page.controls = [];
    document.title = text.textContent;
  },

  web_set_caption: function (caption) {
    var el = document.getElementById('pg-caption');
    if (el) el.textContent = document.title = UTF8ToString(caption);
  },

  web_set_icon: function (width, height, rgba) {
    var bar = Page.frame && Page.frame.querySelector('.pg-title');
    if (!bar) return;
    var old = bar.querySelector('canvas');
    if (old) old.remove();
    if (!width || !height) return;
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.className = 'pg-icon-small';
    canvas.setAttribute('aria-hidden', 'true');
    var picture = new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)),
                                width, height);
    canvas.getContext('2d').putImageData(picture, 0, 0);
    bar.insertBefore(canvas, bar.firstChild);
  },

  web_destroy_frame: function () {
    Page.pending = [];
    if (Page.frame) Page.frame.remove();
    Page.frame = Page.client = null;
    Page.controls = [];
    Page.running = false;
  },

  web_create_control: function (handle, kind, left, top, width, height, text, mnemonicAt, name,
                                flags, rowHeight) {
    var label = UTF8ToString(name);
    var c = {kind: kind, el: null, rows: null, list: [], focusRow: -1, rowHeight: rowHeight / 100};
    var el;
    if (kind === 0) {
      el = document.createElement('button');
      el.type = 'button';
      el.className = 'pg-ctl pg-btn' + (flags & 8 ? ' pg-def' : '');
      Page.setText(el, UTF8ToString(text), mnemonicAt);
      el.setAttribute('aria-label', label);
      el.addEventListener('click', function (e) {
        // Keys press buttons through the presenter; only the mouse's clicks come here.
        if (e.detail > 0) Page.push({type: 1, handle: handle});
      });
      el.addEventListener('mousedown', function (e) { if (Page.boxOpen) e.preventDefault(); });
    } else if (kind === 1) {
      el = document.createElement('div');
      el.className = 'pg-ctl pg-label' + (flags & 16 ? ' pg-centre' : '');
      Page.setText(el, UTF8ToString(text), mnemonicAt);
    } else if (kind === 2) {
      el = document.createElement('textarea');
      el.className = 'pg-ctl pg-edit';
      el.readOnly = true;
      el.value = UTF8ToString(text);
      el.style.textAlign = flags & 16 ? 'center' : 'left';
      el.setAttribute('aria-label', label);
    } else if (kind === 3) {
      el = document.createElement('div');
      var grid = (flags & 512) !== 0;
      el.className = 'pg-ctl pg-list' + (flags & 64 ? ' pg-listmode' : '') +
                     (grid ? ' pg-grid' : '');
      el.setAttribute('role', grid ? 'grid' : 'listbox');
      el.setAttribute('aria-label', label);
      if (flags & 256) {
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
        Page.push({type: 9, handle: handle, row: column, key: Page.fittedWidth(c, column)});
      });
      // A cell cut off at its column's edge shows its whole text when pointed at.
      el.addEventListener('mouseover', function (e) {
        var cell = e.target.closest ? e.target.closest('.pg-cell') : null;
        if (!cell) return;
        if (cell.scrollWidth > cell.clientWidth) cell.title = cell.textContent;
        else cell.removeAttribute('title');
      });
      c.checks = (flags & 128) !== 0;
      el.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      el.addEventListener('mousedown', function (e) {
        if (e.button !== 0 && e.button !== 2) return;
        e.preventDefault();
        if (e.button === 2) {
          // A right click selects the row it is on, and ticks nothing.
          var pressed = e.target.closest('.pg-row');
          if (pressed) {
            Page.push({type: 2, handle: handle, flags: 0,
                       row: c.list.indexOf(pressed)});
          }
          return;
        }
        if (e.target.classList.contains('pg-divider')) {
          Page.dragDivider(handle, c, e);
          return;
        }
        if (e.target.closest('.pg-head')) return;
        var rowEl = e.target.closest('.pg-row');
        var row = rowEl ? c.list.indexOf(rowEl) : -1;
        var onBox = !!(rowEl && e.target.closest('.pg-box'));
        Page.push({type: 2, handle: handle, row: row, flags: onBox ? 1 : 0});
      });
    } else {
      el = document.createElement('div');
      el.className = 'pg-ctl';
    }
    el.setAttribute('data-handle', handle);
    if (kind === 3) el.style.setProperty('--row', c.rowHeight + 'px');
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
    c.height = height;
    if (kind === 0 || kind === 2 || kind === 3) el.tabIndex = flags & 1 ? 0 : -1;
    if (flags & 2) { el.disabled = true; el.setAttribute('aria-disabled', 'true'); }
    if (flags & 4) el.hidden = true;
    if (flags & 32) el.classList.add('pg-sunken');
    c.el = el;
    Page.controls[handle] = c;
    Page.client.appendChild(el);
    if (kind === 3 && (flags & 64)) Page.flowRows(c);
  },

  web_set_control_text: function (handle, text, mnemonicAt) {
    var c = Page.control(handle);
    if (!c) return;
    var s = UTF8ToString(text);
    if (c.kind === 2) {
      c.el.value = s;
      c.el.scrollTop = 0;
    } else {
      Page.setText(c.el, s, mnemonicAt);
    }
  },

  web_set_control_state: function (handle, disabled, hidden) {
    var c = Page.control(handle);
    if (!c) return;
    c.el.disabled = !!disabled;
    if (disabled) c.el.setAttribute('aria-disabled', 'true'); else c.el.removeAttribute('aria-disabled');
    c.el.hidden = !!hidden;
  },

  web_move_control: function (handle, left, top, width, height) {
    var c = Page.control(handle);
    if (!c) return;
    c.el.style.left = left + 'px';
    c.el.style.top = top + 'px';
    c.el.style.width = width + 'px';
    c.el.style.height = height + 'px';
    c.height = height;
    Page.revealNear(c);
    if (c.perColumn) Page.flowRows(c);
  },

  web_focus_control: function (handle) {
    var c = Page.control(handle);
    if (c) c.el.focus({preventScroll: true});
  },

  web_set_columns: function (handle, count, headings, widths) {
    var c = Page.control(handle);
    if (!c) return;
    var cols = [];
    // Rows made from now on have a cell for each column.
    c.columns = count;
    c.rowTemplate = null;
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
      c.rows.style.gridAutoColumns = 'minmax(' + HEAP32[widths >> 2] + 'px, max-content)';
    }
  },

  web_insert_row: function (handle, row) {
    var c = Page.control(handle);
    if (!c) return;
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
        var cell = document.createElement('span');
        cell.className = c.grid ? 'pg-cell pg-gc pg-c' + i : 'pg-cell';
        if (c.grid) cell.setAttribute('role', 'gridcell');
        cell.appendChild(document.createTextNode(''));
        t.appendChild(cell);
      }
      c.rowTemplate = t;
      c.firstCell = t.childElementCount - (c.grid ? Math.max(1, c.columns) : 1);
    }
    var r = c.rowTemplate.cloneNode(true);
    r.cells = [];
    for (var n = c.firstCell ? r.firstChild.nextSibling : r.firstChild; n; n = n.nextSibling) {
      r.cells.push(n);
    }
    if (row >= c.list.length) {
      c.rows.appendChild(r);
      c.list.push(r);
    } else {
      c.rows.insertBefore(r, c.list[row]);
      c.list.splice(row, 0, r);
    }
    if (c.grid) Page.later(c);
  },

  web_remove_row: function (handle, row) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (!r) return;
    if (r.id && c.el.getAttribute('aria-activedescendant') === r.id) {
      c.el.removeAttribute('aria-activedescendant');
    }
    r.remove();
    c.list.splice(row, 1);
  },

  web_clear_rows: function (handle) {
    var c = Page.control(handle);
    if (!c) return;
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
  },

  web_set_cell_text: function (handle, row, column, text) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (!r) return;
    var cells = r.cells;
    while (cells.length <= column) {
      var cell = document.createElement('span');
      cell.className = c.grid ? 'pg-cell pg-gc pg-c' + cells.length : 'pg-cell';
      if (c.grid) cell.setAttribute('role', 'gridcell');
      r.appendChild(cell);
      cells.push(cell);
    }
    var shown = UTF8ToString(text);
    var cell = cells[column];
    var node = cell.firstChild;
    if (!node) cell.appendChild(document.createTextNode(shown));
    else if (node.data !== shown) node.data = shown;
    else return;
    if (c.grid) {
      cell.textWidth = Page.textWidth(c, shown);
      Page.fitCell(c, cell, column);
    }
  },

  web_set_row_state: function (handle, row, checked, selected, focused) {
    var c = Page.control(handle);
    var r = c && Page.rowEl(c, row);
    if (!r) return;
    if (checked >= 0 && !c.grid) Page.setAttr(r, 'aria-checked', checked ? 'true' : 'false');
    else r.removeAttribute('aria-checked');
    Page.setAttr(r, 'aria-selected', selected ? 'true' : 'false');
    var was = r.classList.contains('pg-focus');
    if (focused && !was) {
      r.classList.add('pg-focus');
      r.id = 'pg-r' + handle + '-' + (++Page.rowIds || (Page.rowIds = 1));
      // Scrolled into view by flush, when the event is over.
      Page.later(c);
    } else if (!focused && was) {
      r.classList.remove('pg-focus');
      if (c.el.getAttribute('aria-activedescendant') === r.id) c.el.removeAttribute('aria-activedescendant');
      r.removeAttribute('id');
    }
  },

  web_rows_per_page: function (handle) {
    var c = Page.control(handle);
    if (!c || !c.rowHeight) return 1;
    if (c.perColumn) return c.perColumn;
    var h = c.el.clientHeight;
    if (c.head) h -= c.head.offsetHeight;
    return Math.max(1, Math.floor(h / c.rowHeight));
  },

  web_next_event: function (ptr) {
    return Asyncify.handleSleep(function (wakeUp) {
      function write(e) {
        var p = ptr >> 2;
        HEAP32[p] = e.type | 0;
        HEAP32[p + 1] = e.handle === undefined ? -1 : e.handle;
        HEAP32[p + 2] = e.row === undefined ? -1 : e.row;
        HEAP32[p + 3] = e.key | 0;
        HEAP32[p + 4] = e.mods | 0;
        HEAP32[p + 5] = e.ch | 0;
        HEAP32[p + 6] = e.flags | 0;
        HEAPF64[(ptr + 32) >> 3] = e.time || 0;
        wakeUp();
      }
      Page.flush();
      // The loop has done everything asked of it; a benchmark watches for this.
      if (Page.onIdle) Page.onIdle();
      if (Page.events.length) {
        var e = Page.events.shift();
        // Later, so that the page can draw what the last event changed.
        setTimeout(function () { write(e); }, 0);
      } else {
        Page.wake = write;
      }
    });
  },

  web_message_box: function (text, caption, icon) {
    var message = UTF8ToString(text);
    var title = UTF8ToString(caption);
    return Asyncify.handleSleep(function (wakeUp) {
      Page.ensure();
      Page.flush();
      var before = document.activeElement;
      var shade = document.createElement('div');
      shade.className = 'pg-shade';
      var box = document.createElement('div');
      box.className = 'pg-box-win';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'pg-box-title');
      box.setAttribute('aria-describedby', 'pg-box-text');
      var head = document.createElement('div');
      head.className = 'pg-title';
      var t = document.createElement('span');
      t.id = 'pg-box-title';
      t.textContent = title;
      head.appendChild(t);
      var body = document.createElement('div');
      body.className = 'pg-box-body';
      if (icon === 0x10) body.appendChild(Page.icon());
      var p = document.createElement('p');
      p.id = 'pg-box-text';
      p.textContent = message;
      body.appendChild(p);
      var foot = document.createElement('div');
      foot.className = 'pg-box-foot';
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'OK';
      foot.appendChild(ok);
      box.appendChild(head);
      box.appendChild(body);
      box.appendChild(foot);
      shade.appendChild(box);
      shade.addEventListener('mousedown', function (e) { if (e.target !== ok) e.preventDefault(); });
      document.body.appendChild(shade);
      Page.boxOpen = true;
      Page.boxButton = ok;
      var others = [Page.desk, document.querySelector('.pg-bar')];
      others.forEach(function (el) { if (el) el.inert = true; });
      Page.boxOk = function () {
        Page.boxOk = null;
        Page.boxButton = null;
        Page.boxOpen = false;
        others.forEach(function (el) { if (el) el.inert = false; });
        shade.remove();
        if (before && before.focus) before.focus({preventScroll: true});
        wakeUp(1);
      };
      ok.addEventListener('click', function () { if (Page.boxOk) Page.boxOk(); });
      ok.focus();
    });
  },

  web_await_restart: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Page.ensure();
      var notice = document.createElement('div');
      notice.className = 'pg-ended';
      notice.setAttribute('role', 'status');
      var p = document.createElement('p');
      p.textContent = 'The dialog has ended. Nothing was stored.';
      var again = document.createElement('button');
      again.type = 'button';
      again.textContent = 'Start again';
      notice.appendChild(p);
      notice.appendChild(again);
      Page.desk.appendChild(notice);
      document.body.setAttribute('data-state', 'ended');
      Page.restart = function (folder) {
        Page.restart = null;
        notice.remove();
        wakeUp(folder);
      };
      again.addEventListener('click', function () { if (Page.restart) Page.restart(0); });
      again.focus();
    });
  },

  web_end_modal: function () {
    Page.running = false;
    Page.push({type: 7});
    Page.events = [];
  },

  web_open_help: function (path) {
    var file = UTF8ToString(path);
    try {
      var bytes = FS.readFile(file);
      var url = URL.createObjectURL(new Blob([bytes], {type: 'text/html'}));
      window.open(url, '_blank');
    } catch (e) {
      // No help page in this build: F1 does nothing, as on the desktop.
    }
  },

  web_ready: function () {
    Page.flush();
    Page.running = true;
    Page.events = [];
    document.body.setAttribute('data-state', 'dialog');
    if (performance.mark) performance.mark('dialog-shown');
  }
};

for (var key in PageLibrary) {
  if (key.indexOf('web_') === 0 && key.indexOf('__') < 0) {
    PageLibrary[key + '__deps'] = ['$Page', '$FS'];
  }
}
mergeInto(LibraryManager.library, PageLibrary);
