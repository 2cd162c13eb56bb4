// form-create renders forms that the server stores, naming Element Plus widgets and the
// console's components by name; its designer edits them. Both are large, so they are set up the
// first time a console page shows one, never in the exam client's windows.
import type { App, Plugin } from 'vue'

const installs = new WeakMap<App, Promise<void>>()

/** Every Element Plus widget a form rule may name, and the toast service, on the application. */
async function registerElementPlus(app: App): Promise<void> {
  const widgets: Record<string, Plugin> = await import('./elementPlusWidgets')
  for (const plugin of Object.values(widgets)) {
    // The boot registers a few widgets itself; those stay as they are.
    const name = (plugin as { name?: string }).name
    if (name && app.component(name)) continue
    app.use(plugin)
  }
}

async function install(app: App): Promise<void> {
  await registerElementPlus(app)
  const [{ default: formCreate }, designer, { consoleFormComponents }, { consoleDragRules, SYSTEM_MENU }] =
    await Promise.all([
      import('@form-create/element-ui'),
      import('@form-create/designer'),
      import('./consoleComponents'),
      import('./designerRules'),
    ])
  for (const [name, component] of consoleFormComponents) {
    if (!app.component(name)) app.component(name, component)
    formCreate.component(name, component)
    designer.default.component(name, component)
  }
  designer.default.addMenu(SYSTEM_MENU)
  designer.default.addDragRule([...consoleDragRules])
  app.use(formCreate)
  app.use(designer.default)
}

/** Sets form-create and its designer up on the application once; later calls wait for the first. */
export function setupFormCreate(app: App): Promise<void> {
  let installed = installs.get(app)
  if (!installed) {
    installed = install(app).catch((error: unknown) => {
      installs.delete(app)
      throw error
    })
    installs.set(app, installed)
  }
  return installed
}
