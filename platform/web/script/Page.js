// The page around the dialog: its chrome (the bar for opening files, the desk the dialog stands
// on, the title bar), the user's data files opened or dropped, and the notice when the dialog
// has ended. It knows nothing of the program: every text, size and name comes from the
// presenter. The other files of this folder add to the same Page object.

Object.assign(LibraryManager.library.$Page, {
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
  // The largest data file the page takes: one of this size is read, checked and shown within a
  // second or so, where the page works through some ten megabytes a second. A real data file is
  // a few kilobytes.
  maxFileBytes: 8 * 1024 * 1024,

  // A new element of the page's own, with its class, its text and its attributes when given.
  element: function (tag, className, text, attributes) {
    var el = document.createElement(tag);
    if (className) el.className = className;
    if (text !== undefined) el.textContent = text;
    for (var name in attributes || {}) el.setAttribute(name, attributes[name]);
    return el;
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
    // Which data the dialog shows, so that the sample is never taken for the user's own.
    var shown = document.createElement('span');
    shown.className = 'pg-data';
    shown.setAttribute('aria-live', 'polite');
    shown.textContent = 'Showing the bundled sample data.';
    bar.appendChild(open);
    bar.appendChild(picker);
    bar.appendChild(note);
    bar.appendChild(shown);
    document.body.appendChild(bar);
    // What could not be taken of the files given last, each named with the reason.
    var refused = document.createElement('div');
    refused.className = 'pg-refused';
    refused.setAttribute('role', 'alert');
    refused.hidden = true;
    document.body.appendChild(refused);
    Page.picker = picker;
    Page.shownData = shown;
    Page.refusedNote = refused;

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
      if (!Page.boxOpen && e.dataTransfer) Page.takeDropped(e.dataTransfer);
    });
    document.addEventListener('keydown', Page.onKey, true);
    document.addEventListener('keyup', function (e) {
      // A button would click on Space's release; the presenter pressed it already.
      if (e.key === ' ' && Page.handleOf(document.activeElement) >= 0) e.preventDefault();
    }, true);
  },

  // A drop's files, each with whether it is a folder: the entry is only there during the event.
  takeDropped: function (transfer) {
    var given = [];
    Array.prototype.forEach.call(transfer.items || [], function (item) {
      if (item.kind !== 'file') return;
      var file = item.getAsFile();
      var entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      if (file) given.push({file: file, folder: !!(entry && entry.isDirectory)});
    });
    if (!given.length) {
      given = Array.prototype.map.call(transfer.files || [], function (f) {
        return {file: f, folder: false};
      });
    }
    Page.take(given);
  },

  takeFiles: function (list) {
    Page.take(Array.prototype.map.call(list || [], function (f) {
      return {file: f, folder: false};
    }));
  },

  // Why a file given could not be read, as a user can act on it.
  whyUnreadable: function (error) {
    var name = error && error.name;
    if (name === 'NotFoundError')
      return 'it is a folder, or it was moved or deleted after it was chosen';
    if (name === 'NotReadableError')
      return 'it cannot be read: it changed after it was chosen, or reading it is not allowed';
    return 'it cannot be read (' + (name || String(error)) + ')';
  },

  // A name the working folder can hold as one file.
  isFileName: function (name) {
    return !!name && name !== '.' && name !== '..' && !/[\/\0]/.test(name);
  },

  // Every file given that can be read goes into a fresh working folder and the program starts
  // again there; each one that cannot is named with the reason. When none can, the data shown
  // stays as it was, and the page still says which it is.
  take: function (given) {
    if (!given.length) return;
    var limit = Math.round(Page.maxFileBytes / (1024 * 1024)) + ' MB';
    Promise.all(given.map(function (g) {
      var f = g.file;
      if (g.folder) return {name: f.name, why: 'it is a folder: open the files in it instead'};
      if (!Page.isFileName(f.name)) return {name: f.name, why: 'its name is no file name'};
      if (f.size > Page.maxFileBytes)
        return {name: f.name, why: 'it is larger than ' + limit + ', the most the page takes'};
      return f.arrayBuffer().then(function (b) {
        return {name: f.name, bytes: new Uint8Array(b)};
      }, function (e) {
        return {name: f.name, why: Page.whyUnreadable(e)};
      });
    })).then(function (read) {
      var taken = read.filter(function (f) { return f.bytes; });
      var refused = read.filter(function (f) { return !f.bytes; });
      Page.refusedNote.textContent = refused.length
        ? 'Not opened: ' + refused.map(function (f) {
            return '\u201C' + f.name + '\u201D (' + f.why + ')';
          }).join('; ') + '.'
        : '';
      Page.refusedNote.hidden = !refused.length;
      if (!taken.length) return;
      var number = ++Page.folders;
      var folder = '/data-' + number;
      FS.mkdir(folder);
      taken.forEach(function (f) { FS.writeFile(folder + '/' + f.name, f.bytes); });
      Page.shownData.textContent = 'Showing your files: ' + taken.map(function (f) {
        return '\u201C' + f.name + '\u201D';
      }).join(', ') + '.';
      Page.showFindings(folder);
      Page.startIn(number);
    });
  },

  // The program starts again in folder /data-<number>, whether its dialog runs or has ended.
  startIn: function (number) {
    if (Page.restart) {
      var resolve = Page.restart;
      Page.restart = null;
      resolve(number);
    } else {
      Page.push({type: Page.Event.OpenFolder, row: number});
    }
  }
});

mergeInto(LibraryManager.library, {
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
      close.addEventListener('click', function () { Page.push({type: Page.Event.Close}); });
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
      if (handle < 0 || !Page.takesFocus(Page.controls[handle].kind)) e.preventDefault();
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

  // The title bar shows the page's own icon, which the build put inside the page.
  web_set_icon: function (shown) {
    var bar = Page.frame && Page.frame.querySelector('.pg-title');
    if (!bar) return;
    var old = bar.querySelector('img');
    if (old) old.remove();
    var link = document.querySelector('link[rel~=icon][type="image/png"]');
    if (!shown || !link) return;
    var img = document.createElement('img');
    img.src = link.href;
    img.alt = '';
    img.className = 'pg-icon-small';
    img.setAttribute('aria-hidden', 'true');
    bar.insertBefore(img, bar.firstChild);
  },

  web_destroy_frame: function () {
    Page.pending = [];
    if (Page.frame) Page.frame.remove();
    Page.frame = Page.client = null;
    Page.controls = [];
    Page.running = false;
  },

  web_await_restart: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Page.ensure();
      var notice = Page.element('div', 'pg-ended', undefined, {role: 'status'});
      var again = Page.element('button', '', 'Start again', {type: 'button'});
      notice.appendChild(Page.element('p', '', 'The dialog has ended. Nothing was stored.'));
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
});
