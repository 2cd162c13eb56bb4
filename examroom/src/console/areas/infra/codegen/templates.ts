/** One generated file: its path ("/"-separated) and its text. */
export interface PreviewFile {
  filePath: string;
  code: string;
}

type Rec = Record<string, unknown>;

const JAVA_ROOT = 'kestrova-server/src/main/java/cn/kestrova/module';
const PACKAGE_ROOT = 'cn.kestrova.module';
const UI_ROOT = 'kestrova-admin-ui/src';

function lowerFirst(text: string): string {
  return text.charAt(0).toLowerCase() + text.slice(1);
}

function fieldLines(columns: Rec[], predicate: (c: Rec) => boolean, indent: string): string {
  return columns
    .filter(predicate)
    .map((c) => `${indent}/** ${String(c.columnComment)} */\n${indent}private ${String(c.javaType)} ${String(c.javaField)};`)
    .join('\n\n');
}

const isTrue = (value: unknown) => value === 'true' || value === true;

/** The files a generation record renders: server code, mapper XML, SQL, the page, its API module and a note. */
export function renderFiles(table: Rec, columns: Rec[]): PreviewFile[] {
  const moduleName = String(table.moduleName);
  const business = String(table.businessName);
  const className = String(table.className);
  const comment = String(table.classComment ?? table.tableComment);
  const author = String(table.author ?? '');
  const pkg = `${PACKAGE_ROOT}.${moduleName}`;
  const javaDir = `${JAVA_ROOT}/${moduleName}`;
  const path = `/${moduleName}/${business}`;
  const permission = `${moduleName}:${business}`;
  const variable = lowerFirst(className);
  const listed = columns.filter((c) => isTrue(c.listOperationResult));
  const saved = columns.filter((c) => isTrue(c.createOperation) || isTrue(c.updateOperation));

  const header = (kind: string) => `/**\n * ${comment} ${kind}\n *\n * @author ${author}\n */`;
  return [
    {
      filePath: `${javaDir}/controller/admin/${business}/${className}Controller.java`,
      code: `package ${pkg}.controller.admin.${business};

import ${pkg}.service.${business}.${className}Service;
import org.springframework.web.bind.annotation.*;

${header('管理接口')}
@RestController
@RequestMapping("${path}")
public class ${className}Controller {

    private final ${className}Service ${variable}Service;

    public ${className}Controller(${className}Service ${variable}Service) {
        this.${variable}Service = ${variable}Service;
    }

    @GetMapping("/page")
    @PreAuthorize("@ss.hasPermission('${permission}:query')")
    public CommonResult<PageResult<${className}RespVO>> get${className}Page(${className}PageReqVO pageReqVO) {
        return success(${variable}Service.get${className}Page(pageReqVO));
    }
}
`,
    },
    {
      filePath: `${javaDir}/controller/admin/${business}/vo/${className}SaveReqVO.java`,
      code: `package ${pkg}.controller.admin.${business}.vo;

${header('新增/修改 Request VO')}
public class ${className}SaveReqVO {

${fieldLines(saved, () => true, '    ')}
}
`,
    },
    {
      filePath: `${javaDir}/dal/dataobject/${business}/${className}DO.java`,
      code: `package ${pkg}.dal.dataobject.${business};

${header('DO')}
@TableName("${String(table.tableName)}")
public class ${className}DO extends BaseDO {

${fieldLines(columns, (c) => !['creator', 'createTime', 'updater', 'updateTime', 'deleted'].includes(String(c.javaField)), '    ')}
}
`,
    },
    {
      filePath: `${javaDir}/service/${business}/${className}Service.java`,
      code: `package ${pkg}.service.${business};

${header('Service 接口')}
public interface ${className}Service {

    Long create${className}(${className}SaveReqVO createReqVO);

    void update${className}(${className}SaveReqVO updateReqVO);

    void delete${className}(Long id);
}
`,
    },
    {
      filePath: `kestrova-server/src/main/resources/mapper/${business}/${className}Mapper.xml`,
      code: `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE mapper PUBLIC "-//mybatis.org//DTD Mapper 3.0//EN" "http://mybatis.org/dtd/mybatis-3-mapper.dtd">
<mapper namespace="${pkg}.dal.mysql.${business}.${className}Mapper">
    <!-- ${comment}：复杂查询写在这里 -->
</mapper>
`,
    },
    {
      filePath: 'sql/sql.sql',
      code: `-- 菜单 SQL
INSERT INTO system_menu (name, permission, type, sort, parent_id, path, icon, component, status)
VALUES ('${comment}管理', '', 2, 0, ${String(table.parentMenuId ?? 0)}, '${business}', '', '${moduleName}/${business}/index', 0);
`,
    },
    {
      filePath: `${UI_ROOT}/views/${moduleName}/${business}/index.vue`,
      code: `<template>
  <ContentWrap>
    <el-table v-loading="loading" :data="list">
${listed.map((c) => `      <el-table-column label="${String(c.columnComment)}" align="center" prop="${String(c.javaField)}" />`).join('\n')}
    </el-table>
  </ContentWrap>
</template>

<script setup lang="ts">
import { ${className}Api } from '@/api/${moduleName}/${business}'

defineOptions({ name: '${className}' })
</script>
`,
    },
    {
      filePath: `${UI_ROOT}/api/${moduleName}/${business}/index.ts`,
      code: `import request from '@/config/axios'

// ${comment} API
export const ${className}Api = {
  get${className}Page: async (params: any) => {
    return await request.get({ url: \`${path}/page\`, params })
  },
}
`,
    },
    {
      filePath: `${UI_ROOT}/views/${moduleName}/${business}/${business}.data.yaml`,
      code: `# ${comment}：列表显示的字段\ncolumns:\n${listed.map((c) => `  - field: ${String(c.javaField)}\n    label: <${String(c.columnComment)}>`).join('\n')}\n`,
    },
  ];
}
