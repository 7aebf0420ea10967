// The floor page's script: each call makes one element of the dialog, in the page's own
// classes and style sheet, and nothing more.
mergeInto(LibraryManager.library, {
  $Floor: { controls: [] },
  floor_control__deps: ['$Floor'],
  floor_control: function (kind, x, y, width, height, text) {
    if (!Floor.win) {
      var style = document.createElement('style');
      style.textContent = FLOOR_CSS;
      document.head.appendChild(style);
      var desk = document.createElement('div');
      desk.className = 'pg-desk';
      Floor.win = document.createElement('div');
      Floor.win.className = 'pg-win';
      Floor.win.setAttribute('role', 'dialog');
      Floor.title = document.createElement('div');
      Floor.title.className = 'pg-title';
      Floor.client = document.createElement('div');
      Floor.client.className = 'pg-client';
      Floor.client.style.width = '675px';
      Floor.client.style.height = '536px';
      Floor.win.append(Floor.title, Floor.client);
      desk.appendChild(Floor.win);
      document.body.appendChild(desk);
    }
    var label = UTF8ToString(text);
    var el;
    if (kind <= 1) {
      el = document.createElement('div');
      el.className = 'pg-ctl pg-list';
      el.setAttribute('role', kind ? 'grid' : 'listbox');
      el.setAttribute('aria-label', label);
      el.tabIndex = 0;
      el.head = document.createElement('div');
      el.head.className = 'pg-head';
      el.head.setAttribute('role', 'row');
      el.rows = document.createElement('div');
      el.rows.className = 'pg-rows';
      if (kind) el.appendChild(el.head);
      el.appendChild(el.rows);
      el.grid = kind === 1;
    } else if (kind === 2) {
      el = document.createElement('textarea');
      el.className = 'pg-ctl pg-edit';
      el.readOnly = true;
      el.setAttribute('aria-label', label);
    } else if (kind === 3) {
      el = document.createElement('div');
      el.className = 'pg-ctl pg-static';
      el.textContent = label;
    } else {
      el = document.createElement('button');
      el.className = 'pg-ctl pg-btn';
      var at = label.indexOf('&');
      el.append(label.slice(0, at));
      var u = document.createElement('u');
      u.textContent = label.charAt(at + 1);
      el.append(u, label.slice(at + 2));
    }
    el.style.left = x + 'px';
    el.style.top = y + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
    Floor.client.appendChild(el);
    Floor.controls.push(el);
    return Floor.controls.length - 1;
  },
  floor_column__deps: ['$Floor'],
  floor_column: function (list, heading, width) {
    var h = document.createElement('div');
    h.setAttribute('role', 'columnheader');
    h.className = 'pg-cell';
    h.style.width = width + 'px';
    h.textContent = UTF8ToString(heading);
    Floor.controls[list].head.appendChild(h);
  },
  floor_row__deps: ['$Floor'],
  floor_row: function (list, text, checkBox) {
    var t = document.createElement('div');
    t.className = 'pg-row';
    t.setAttribute('role', 'option');
    if (checkBox) {
      var box = document.createElement('span');
      box.className = 'pg-box';
      t.appendChild(box);
    }
    var cell = document.createElement('span');
    cell.className = 'pg-cell';
    cell.textContent = UTF8ToString(text);
    t.appendChild(cell);
    Floor.controls[list].rows.appendChild(t);
  },
  floor_shown__deps: ['$Floor'],
  floor_shown: function (caption) {
    var span = document.createElement('span');
    span.textContent = UTF8ToString(caption);
    Floor.title.appendChild(span);
    document.body.setAttribute('data-state', 'dialog');
  },
});
