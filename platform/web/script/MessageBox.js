// The modal message box over the page: nothing behind it takes input until it is closed.

Object.assign(LibraryManager.library.$Page, {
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
});

mergeInto(LibraryManager.library, {
  web_message_box: function (text, caption, icon) {
    var message = UTF8ToString(text);
    var title = UTF8ToString(caption);
    return Asyncify.handleSleep(function (wakeUp) {
      Page.ensure();
      Page.flush();
      var before = document.activeElement;
      var shade = Page.element('div', 'pg-shade');
      var box = Page.element('div', 'pg-box-win', undefined, {
        'role': 'alertdialog',
        'aria-modal': 'true',
        'aria-labelledby': 'pg-box-title',
        'aria-describedby': 'pg-box-text',
      });
      var head = Page.element('div', 'pg-title');
      head.appendChild(Page.element('span', '', title, {id: 'pg-box-title'}));
      var body = Page.element('div', 'pg-box-body');
      if (icon === Page.Icon.Error) body.appendChild(Page.icon());
      body.appendChild(Page.element('p', '', message, {id: 'pg-box-text'}));
      var foot = Page.element('div', 'pg-box-foot');
      var ok = Page.element('button', '', 'OK', {type: 'button'});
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
});
