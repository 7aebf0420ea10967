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
